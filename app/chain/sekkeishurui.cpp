// The design-type screen's rules (see sekkeishurui.h).
#include "app/chain/sekkeishurui.h"

#include <array>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "app/chain/zikeinkei.h"
#include "core/files/paths.h"
#include "core/model/entrymark.h"
#include "core/model/networkshape.h"

namespace kelvo::gui {

namespace {

// Data version up to which a storage-and-infiltration on-site pond (type 8) was an infiltration-type
// facility: such a pond becomes type 9 under guideline 2.
constexpr float kOnsiteMixedWasInfilVersion = 3.53f;
// GuidelineInfiltrationDefault "使用しない": the settings do not use the guideline's infiltration.
constexpr int16_t kGuidelineDefaultNotUsed = 1;

// Row k holds design type k + 1. An empty caption means that the arrangement does not offer the
// type, and buttonShown() hides the button on that sign. A nullptr has another meaning, "use
// guideline1", and is allowed in guideline2 only: the other captions are turned into strings
// unchecked.
struct TypeRow {
    const char* guideline1;  // first mode, guideline 1 (also the storage types of guideline 2)
    const char* guideline2;  // first mode, guideline 2 (nullptr: same as guideline 1)
    const char* secondMode;
    int16_t facilityClass;
};

// Design types 1..13: captions by arrangement and the facility class.
constexpr std::array<TypeRow, kDesignKindCount> kTypes = {{
    {"防災調節池（オフサイト貯留施設）の設計", nullptr, "", kFacilityClassStorage},
    {"防災調節池（オフサイト貯留･浸透施設）の設計", "", "", kFacilityClassMixed},
    {"防災調整池（オフサイト貯留施設）の設計", nullptr, "", kFacilityClassStorage},
    {"防災調整池（オフサイト貯留･浸透施設）の設計", "", "", kFacilityClassMixed},
    {"下水道雨水調整池（オフサイト貯留施設）の設計", nullptr, "", kFacilityClassStorage},
    {"下水道雨水調整池（オフサイト貯留･浸透施設）の設計", "", "", kFacilityClassMixed},
    {"流域貯留施設（オンサイト貯留施設)の設計", nullptr, "", kFacilityClassStorage},
    {"流域貯留施設（オンサイト貯留･浸透施設）の設計", "", "", kFacilityClassMixed},
    {"流域貯留施設（オンサイト浸透施設）の設計", "浸透型施設の設計", "", kFacilityClassInfilType},
    {"全流出域（施設なし）の設計", nullptr, "", kFacilityClassNone},
    {"", "", "横越流施設（貯留施設）の設計", kFacilityClassStorage},
    {"", "", "横越流施設（貯留･浸透施設）の設計", kFacilityClassMixed},
    {"", "", "横越流堰の水面追跡計算", kFacilityClassStorage},
}};

// Decides both which captions exist when no guideline is chosen and which entries load() fills in
// that case, so the two stay in agreement.
bool IsStorageType(int type)
{
    return type == kPondTypeRegulatingStorage || type == kPondTypeAdjustingStorage || type == kPondTypeSewerStorage ||
           type == kPondTypeOnsiteStorage;
}

// Returns a reference, so the empty fallback has to be static. All three results must stay const
// std::string objects: a literal among them would make the conditional build a temporary, and the
// reference would dangle.
const std::string& GuidelineTitle(int16_t guideline)
{
    static const std::string none;
    return guideline == kGuidelineSimpleSheet ? kStdGuideline1 : guideline == kGuidelineSheet ? kStdGuideline2 : none;
}

}  // namespace

// Under guideline 2, type 1 has nullptr and takes its guideline 1 caption, type 2 has an empty
// text and is not offered, and type 9 has a caption of its own.
std::string DesignTypeCaption(DesignArrangement arrangement, int type)
{
    if (type < 1 || type > kDesignKindCount) return {};
    const TypeRow& row = kTypes[static_cast<std::size_t>(type - 1)];
    switch (arrangement) {
    case DesignArrangement::Guideline1: return row.guideline1;
    case DesignArrangement::Guideline2: return row.guideline2 ? row.guideline2 : row.guideline1;
    case DesignArrangement::SecondMode: return row.secondMode;
    // With no guideline, a storage type borrows its guideline 1 wording; the rest come out empty
    // and so get no button.
    case DesignArrangement::Other: return IsStorageType(type) ? row.guideline1 : "";
    }
    return {};
}

int16_t DesignTypeClass(int type)
{
    if (type < 1 || type > kDesignKindCount) return 0;
    return kTypes[static_cast<std::size_t>(type - 1)].facilityClass;
}

DesignType::DesignType(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// Worked out from the model at each call and not stored. The second mode is tested first, so it
// wins whatever GuidelineInfiltration holds.
DesignArrangement DesignType::arrangement() const
{
    if (m_.ProductMode == kProductLateral) return DesignArrangement::SecondMode;
    if (m_.GuidelineInfiltration == kGuidelineSimpleSheet) return DesignArrangement::Guideline1;
    if (m_.GuidelineInfiltration == kGuidelineSheet) return DesignArrangement::Guideline2;
    return DesignArrangement::Other;
}

// The order matters: the captions are filled first because choose() copies the pond's name from
// them, and the type is made valid for the arrangement before choose() derives the class and
// titles from it.
void DesignType::load()
{
    const int st = m_.CurStage, p = m_.CurPond;
    // standardTitle() and nextScreen() read GuidelineInfiltration without asking for the mode, so
    // the second mode needs a definite value here.
    if (m_.ProductMode == kProductLateral) m_.GuidelineInfiltration = kGuidelineSimpleSheet;
    const DesignArrangement a = arrangement();
    // The caption entries this arrangement fills; the others keep what they hold.
    for (int type = 1; type <= kDesignKindCount; ++type) {
        // The second mode fills the types above the no-facility one, including type 13, which has
        // no button. Under guideline 2 the entries 2, 4, 6 and 8 are filled with empty text.
        const bool fills = a == DesignArrangement::SecondMode ? type > kPondTypeNoFacility
                           : a == DesignArrangement::Other    ? IsStorageType(type)
                                                              : type <= kPondTypeNoFacility;
        if (fills) m_.DesignKindCaptions(type) = DesignTypeCaption(a, type);
    }

    // A reference into the model: the corrections below change the pond's stored type at once.
    // When choose(type) runs at the end it finds the same value, so a correction of the type alone
    // does not mark the entry unsaved.
    int16_t& type = m_.PondType(st, p);
    if (a == DesignArrangement::SecondMode) {
        // The second mode's pond is a single-tank pond, as its saved file reads back: the main
        // window calculates the pond it holds after the chain without reading the file again.
        if (m_.PondKind(st, p) == kCodeUnset) m_.PondKind(st, p) = kPondKindSingle;
        if (type == 0 || type == kPondTypeLateralVariant) type = kPondTypeLateralStorage;
    } else if (type == 0 || type >= kPondTypeLateralStorage) {
        // A pond without a type, or with one of the second mode's types, starts as the first
        // storage type.
        type = kPondTypeRegulatingStorage;
    }
    if (a == DesignArrangement::Guideline2) {
        // Set directly, so that chooseConventional() just below finds the kind already single and
        // does not mark the entry unsaved.
        if (m_.PondKind(st, p) == 0) m_.PondKind(st, p) = kPondKindSingle;
        // Selecting the shown option runs its choice again: a two-tank pond is checked anew.
        if (m_.PondKind(st, p) == kPondKindSingle) chooseConventional();
        else chooseTwoTank();
        // Has to come before the step down to the storage type. A type 8 pond of data version 3.5
        // becomes type 9 here and is left alone below; one of version 4 stays 8 and then becomes
        // 7, since each storage type's number is one below its storage-and-infiltration partner.
        if (type == kPondTypeOnsiteMixed && m_.DataVersion(st, p) <= kOnsiteMixedWasInfilVersion)
            type = kPondTypeInfiltration;
        // The storage-and-infiltration types are not offered here.
        if (type == kPondTypeRegulatingInfil || type == kPondTypeAdjustingInfil || type == kPondTypeSewerInfil ||
            type == kPondTypeOnsiteMixed)
            type = static_cast<int16_t>(type - 1);
    }
    // Runs even when the type needed no correction, because the name, window caption, facility
    // class, NodeClass and standard titles are all set there.
    choose(type);
    // the layout's value: a pond entered anew still takes its stage's inflow or passes its outflow on
    if (m_.CombinedUse(st, p) == 0) m_.CombinedUse(st, p) = LayoutCombinedUse(m_);
}

// The range check keeps out type 13, which has a caption in the second mode but no button.
bool DesignType::buttonShown(int type) const
{
    if (type < 1 || type > kDesignTypeButtons) return false;
    return !DesignTypeCaption(arrangement(), type).empty();
}

std::string DesignType::buttonCaption(int type) const { return DesignTypeCaption(arrangement(), type); }

int DesignType::type() const { return m_.PondType(m_.CurStage, m_.CurPond); }

// Stores the type as given, without a range check; a number outside 1 to 13 leaves the pond with
// an empty name and class 0. load() ends here too, so whatever this does also happens when the
// screen opens.
void DesignType::choose(int type)
{
    const int st = m_.CurStage, p = m_.CurPond;
    // Must compare before the next line stores the new type, or no change would ever be noticed.
    if (m_.PondType(st, p) != type) MarkEntryUnsaved(m_);
    m_.PondType(st, p) = static_cast<int16_t>(type);
    if (type != kDesignTypeLateralVariant) titleType_ = type;
    // Reads the type back from the model, so it has to follow the assignment above.
    pondCaption();
    m_.PondFacilityClass(st, p) = DesignTypeClass(type);
    // These two types keep no section cases or outlet facilities. The counts are lost for good:
    // going back to a storage type leaves them at 0.
    if (type == kPondTypeInfiltration || type == kPondTypeNoFacility) {
        m_.SectionCaseCount(st, p) = 0;
        m_.OutletFacilityCount(st, p) = 0;
    }
    m_.NodeClass = m_.PondFacilityClass(st, p);
}

void DesignType::pondCaption()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int type = m_.PondType(st, p);
    // The name comes from the entries that load() filled, not from the table, so it follows the
    // arrangement of the opened screen.
    m_.PondTypeName(st, p) = type >= 1 && type <= kDesignKindCount ? m_.DesignKindCaptions(type) : std::string();
    m_.PathFile = SplitPath(m_.DataFileName).file;
    m_.InputCaption = m_.InputCaptionHead + "【" + m_.PondTypeName(st, p) + "】" + m_.PathFile;
}

std::string DesignType::standardTitle(int line) const
{
    const std::string& guideline = GuidelineTitle(m_.GuidelineInfiltration);
    const int t = titleType_;
    // A range test: it relies on the regulating and adjusting types having consecutive numbers.
    if (t >= kPondTypeRegulatingStorage && t <= kPondTypeAdjustingInfil) return line == 0 ? kStdRegulating : guideline;
    if (t == kPondTypeSewerStorage || t == kPondTypeSewerInfil) return line == 0 ? kStdSewer : guideline;
    if (t == kPondTypeOnsiteStorage || t == kPondTypeOnsiteMixed) return line == 0 ? kStdOnsite : guideline;
    // Here the order is turned round, with the infiltration guideline above the regulating-pond
    // standard.
    if (t == kPondTypeInfiltration || t == kPondTypeNoFacility) return line == 0 ? guideline : kStdRegulating;
    if (t == kPondTypeLateralStorage || t == kPondTypeLateralInfil) return line == 0 ? kStdSewer : guideline;
    return {};
}

int DesignType::pondKind() const { return m_.PondKind(m_.CurStage, m_.CurPond); }

void DesignType::chooseConventional()
{
    if (pondKind() != kPondKindSingle) MarkEntryUnsaved(m_);
    m_.PondKind(m_.CurStage, m_.CurPond) = kPondKindSingle;
}

// Stores the two-tank kind first and tests it afterwards, so after a refusal callers must read
// pondKind() again to learn what holds.
void DesignType::chooseTwoTank()
{
    if (pondKind() != kPondKindTwoTank) MarkEntryUnsaved(m_);
    m_.PondKind(m_.CurStage, m_.CurPond) = kPondKindTwoTank;
    // Entry k here belongs to entry k of messages; a new condition needs its text at the same
    // position.
    const bool refusals[] = {m_.PeakCutStd == kPeakCutKumamoto, m_.GuidelineInfiltrationDefault == kGuidelineDefaultNotUsed,
                             m_.MieFlowFormula == kMieFormulaOn, m_.RunoffMethod == kRunoffModifiedRrl};
    const std::string* messages[] = {&kTwoTankWithPeakCut, &kTwoTankNeedsGuideline, &kTwoTankWithMie, &kTwoTankWithRrl};
    // Goes through every condition without stopping. With the peak cut and the modified RRL method
    // both set, k = 0 and k = 3 each show their message, and the second return to the single tank
    // changes nothing more.
    for (std::size_t k = 0; k < std::size(refusals); ++k) {
        if (!refusals[k]) continue;
        prompt_.refuse(*messages[k]);
        chooseConventional();
    }
}

std::string DesignType::nextScreen() const
{
    // Tested before the guidelines because this method has its own basin screen whichever of them
    // is set.
    if (m_.RunoffMethod == kRunoffModifiedRrl) return kRrlBasinScreen;
    if (m_.GuidelineInfiltration == kGuidelineSimpleSheet) return kBasinScreen;
    if (m_.GuidelineInfiltration == kGuidelineSheet) return kBasinGuidelineScreen;
    return {};
}

// Turns the empty name into an explicit "no target", which the window uses for its "次画面" button.
RouteTarget DesignType::nextTarget() const
{
    const std::string screen = nextScreen();
    return screen.empty() ? RouteTarget::none() : RouteTarget(screen);
}

Route DesignType::next() const { return Route::next(nextScreen()); }

Route DesignType::back() const
{
    // A pond reached through the pond menu's chain returns to the screen it came from; the second
    // mode goes to the file dialog whatever JobKind says.
    const bool pondMenuChain = m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain;
    return Route::back(pondMenuChain ? kZInputScreen : kFileDialogScreen);
}

// This is the chain's second screen, so the first screen is the one back() names; just the kind of
// route differs.
Route DesignType::first() const { return Route::first(back().screen); }

Route DesignType::menu() const { return PondChainMenuRoute(m_); }

}  // namespace kelvo::gui
