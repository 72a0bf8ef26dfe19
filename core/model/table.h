// Model tables: a VbArray that knows its name, its allocation group and its inner bounds, and
// registers itself with the Model that holds it, so that ModelAlloc sizes every table of a group
// and no table can be forgotten.
//
// A table group is a plain struct of tables, for example
//     struct OutletTables {
//         PondTable<double, 1> OutletSill{"OutletSill", Grp::Main, {11}};  // sill (m); 11 = HWL
//     };
// and the Model derives from TableRegistry first and then from the groups. While a Model is being
// constructed every table constructed registers with it; a table made outside a Model does not.
// The registry keeps each table's offset inside the Model, so a copied Model finds its own tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/vb/seriesarray.h"
#include "core/vb/vbarray.h"

namespace kelvo {

// Codes that many tables share.
inline constexpr int16_t kCodeUnset = 0;  // a code or setting not chosen yet
inline constexpr int16_t kYesCode = 1;    // YesNoCode: yes ("有", "する"); the 1/2 flags of the tables
inline constexpr int16_t kNoCode = 2;     // YesNoCode: no ("無", "しない")
inline constexpr int16_t kFlagOn = 1;     // a 0/1 flag that is set

// Allocation groups of ModelAlloc and ModelAlloc2.
enum class Grp : std::uint8_t {
    Main,          // always sized by ModelAlloc
    RiverR,        // river-basin rainfall and runoff (RiverConditions 0 or 1; ModelAlloc2 step 1)
    RiverSeries,   // RiverFlow, RiverStepRain, RiverStepMeanIntensity, RiverStepDateTime
    RunoffM,       // triangular unit-hydrograph series (RunoffMethod 1)
    Lateral,       // lateral-overflow pond tables (ProductMode 1)
    ChannelCore,   // ChannelSectionCount, ChannelSectionName, ChannelSectionDistance
    ChannelShape,  // the other channel-section tables of the weir/section bounds
    ChannelLat,    // channel-section tables of the lateral pond (ProductMode 1)
    RiverBed,      // RiverBedLevel: with the channel sections, and in ModelAlloc2 step 1
};

// Leading dimensions of a table.
enum class Lead : std::uint8_t {
    Pond,    // (stage 1..StageCount, pond 1..MaxPondsPerStage, ...)
    Stage,   // (stage 1..StageCount, ...)
    Stage0,  // (stage 0..StageCount, ...)
};

// Inner bounds chosen by ModelAlloc: the channel-section weir count W and section count S.
inline constexpr int kW = -1;
inline constexpr int kS = -2;

struct AllocDims {
    int stages = 1;
    int ponds = 1;
    int weirs = 1;
    int sections = 1;
};

class TableRegistry;

class TableBase {
public:
    TableBase(const char* name, Grp group);
    TableBase(const TableBase&) = default;
    TableBase& operator=(const TableBase&) = default;
    virtual ~TableBase() = default;

    const char* name() const { return name_; }
    Grp group() const { return group_; }

    // Re-creates the table, cleared, for the given dimensions.
    virtual void allocate(const AllocDims& d) = 0;
    // Copies bounds and contents of a table of the same type.
    virtual void assignFrom(const TableBase& other) = 0;
    virtual bool sameAs(const TableBase& other) const = 0;
    // Bounds of every dimension (empty when never sized).
    virtual std::vector<Dim> bounds() const = 0;
    // Memory held by the elements.
    virtual std::size_t bytes() const = 0;

    // The allocation generation in which the table was last sized (see ModelAlloc2).
    std::uint32_t generation = 0;

private:
    const char* name_;
    Grp group_;
};

// Every table of one Model, in declaration order.
class TableRegistry {
public:
    TableRegistry();
    TableRegistry(const TableRegistry&) = default;
    TableRegistry& operator=(const TableRegistry&) = default;

    std::vector<TableBase*> tables();
    std::vector<const TableBase*> tables() const;
    // The table of that name, or nullptr.
    TableBase* find(const std::string& name);
    // Memory held by the elements of every table.
    std::size_t tableBytes() const;

    // Ends registration: called at the end of the Model's constructor.
    void closeRegistration();

    // Called by the TableBase constructor.
    static void registerTable(TableBase* t);

private:
    std::vector<std::ptrdiff_t> offsets_;
};

// A step or row series (the last dimension a count that differs from pond to pond) is kept in a
// SeriesArray, so that each pond's run holds only what that pond uses; other tables in a VbArray.
template <class T, int N, bool Series>
using TableArray = std::conditional_t<Series, SeriesArray<T, N>, VbArray<T, N>>;

template <class T, int Inner, Lead L, bool Series = false>
class Table : public TableArray<T, (L == Lead::Pond ? 2 : 1) + Inner, Series>, public TableBase {
public:
    using Array = TableArray<T, (L == Lead::Pond ? 2 : 1) + Inner, Series>;
    static constexpr int kLead = L == Lead::Pond ? 2 : 1;

    Table(const char* name, Grp group, std::array<int, Inner> inner = {})
        : TableBase(name, group), inner_(inner)
    {
    }

    void allocate(const AllocDims& d) override
    {
        std::array<Dim, kLead + Inner> dims;
        dims[0] = Dim{L == Lead::Stage0 ? 0 : 1, d.stages};
        if constexpr (L == Lead::Pond) dims[1] = Dim{1, d.ponds};
        for (int k = 0; k < Inner; ++k) {
            int n = inner_[k] == kW ? d.weirs : inner_[k] == kS ? d.sections : inner_[k];
            dims[kLead + k] = Dim{1, n};
        }
        Array::redimBounds(dims);
    }

    void assignFrom(const TableBase& other) override
    {
        static_cast<Array&>(*this) = static_cast<const Array&>(dynamic_cast<const Table&>(other));
    }

    bool sameAs(const TableBase& other) const override
    {
        auto* o = dynamic_cast<const Table*>(&other);
        return o && static_cast<const Array&>(*this) == static_cast<const Array&>(*o);
    }

    std::vector<Dim> bounds() const override
    {
        if (!Array::allocated()) return {};
        return std::vector<Dim>(Array::dims().begin(), Array::dims().end());
    }

    std::size_t bytes() const override { return Array::bytes(); }

    const std::array<int, Inner>& innerBounds() const { return inner_; }

private:
    std::array<int, Inner> inner_;
};

template <class T, int Inner = 0>
using PondTable = Table<T, Inner, Lead::Pond>;
template <class T, int Inner = 0>
using StageTable = Table<T, Inner, Lead::Stage>;
template <class T, int Inner = 0>
using Stage0Table = Table<T, Inner, Lead::Stage0>;
// Step or row series: (stage, pond, ..., step) and (stage, ..., step).
template <class T, int Inner = 1>
using PondSeries = Table<T, Inner, Lead::Pond, true>;
template <class T, int Inner = 1>
using StageSeries = Table<T, Inner, Lead::Stage, true>;

// A fixed 1-based table that ModelAlloc never touches (the network layout tables).
template <class T, int N>
class FixedTable : public VbArray<T, N> {
public:
    explicit FixedTable(std::array<int, N> hi) : VbArray<T, N>(hi) {}
};

// The 8-character text of the old fixed-length string: assignment pads with blanks or cuts to
// 8 characters (characters, not bytes); a cleared text is 8 blanks.
class Text8 {
public:
    Text8() : s_(8, ' ') {}
    Text8(const std::string& utf8) { assign(utf8); }
    Text8& operator=(const std::string& utf8)
    {
        assign(utf8);
        return *this;
    }
    const std::string& str() const { return s_; }
    bool operator==(const Text8&) const = default;

private:
    void assign(const std::string& utf8);
    std::string s_;
};

// The one variant number of the model (RrlBandCount): Empty until a number is stored; Empty reads
// as 0 and is written as an empty field.
struct VariantNumber {
    bool empty = true;
    double value = 0.0;
    double num() const { return empty ? 0.0 : value; }
    void set(double v)
    {
        empty = false;
        value = v;
    }
    bool operator==(const VariantNumber&) const = default;
};

}  // namespace kelvo
