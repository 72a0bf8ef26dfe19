// The detailed outlet sheet's grid columns (see sintocolumns.h).
#include "input/detailedoutlet/sintocolumns.h"

#include <initializer_list>

#include "core/model/outlettables.h"

namespace kelvo::gui {

namespace {

// Describes the sheet's 36 columns in one constant table and answers questions about it. The
// position of an entry is its column number, so the order of the rows ties screen, storage and
// checks together. Each entry carries its facility kinds as bits of one 16-bit number, built here
// at compile time, and the membership test shifts that number. The mask lookup reads the same
// table except for one pair of column and kind.
constexpr uint16_t Kinds(std::initializer_list<int> kinds)
{
    uint16_t bits = 0;
    for (int k : kinds) bits = static_cast<uint16_t>(bits | (1u << k));
    return bits;
}
// Thirteen kinds give 8191, bits 0 to 12 set. The 16-bit width leaves room for kinds up to 15.
constexpr uint16_t kAllKinds = (1u << kSintoKindCount) - 1;
constexpr uint16_t kInfilKinds = Kinds({5, 9, 10, 11, 12});

}  // namespace

const std::array<SintoColumn, kSintoGridCols>& SintoColumns()
{
    using T = SintoTable;
    // Columns share model tables: BL alone stands behind columns 4, 7, 12, 14, 20, 23 and 26.
    // Their kind sets do not overlap, so a facility never meets the same table in two of its
    // columns. Keep that when adding a kind or column, or two cells of one row would edit the same
    // number.
    static const std::array<SintoColumn, kSintoGridCols> columns = {{
        {465, "       No", T::None, "", 0},
        {945, " 敷高(m) ﾎﾟﾝﾌﾟGO 同敷高可", T::Sill, "###0.000", kAllKinds},
        {2145, " 　 放流施設名 　　(最下段から入力)", T::Name, "", kAllKinds},
        {5755, " 施設の種類･呑口形状", T::Kind, "", kAllKinds},
        {1080, "ｵﾘﾌｨｽ呑口断面幅   BL(m)", T::BL, "#0.000", Kinds({0, 1})},
        {1080, "ｵﾘﾌｨｽ呑口断面高さ DL(m)", T::DL, "###0.000", Kinds({0, 1})},
        {1080, "雨降後の呑口高さDL2(m)", T::M2, "#0.000", Kinds({0})},
        {1080, "ｵﾘﾌｨｽ呑口断面直径  R(m)", T::BL, "#0.000", Kinds({2})},
        {1080, "ｵﾘﾌｨｽの流量係数    C1", T::C1, "#0.000", Kinds({0, 1, 2})},
        {1080, "堰･微小ｵﾘﾌｨｽの流量係数C2", T::C2, "#0.000", Kinds({0, 1, 2, 7, 8})},
        {1080, "ポンプ停止敷高Hu(m)", T::DL, "###0.000", Kinds({4})},
        {1080, "ポンプ仕事量Qo(m3/s)", T::C1, "#0.000000", Kinds({4})},
        {1080, "矩形堰      幅     BL(m)", T::BL, "#0.000", Kinds({8})},
        {1080, "矩形堰     高さ    DL(m)", T::DL, "#0.000", Kinds({8})},
        {1080, "台形堰     下幅    BL(m)", T::BL, "#0.000", Kinds({7})},
        {1080, "台形堰     高さ    DL(m)", T::DL, "###0.000", Kinds({7})},
        {1080, "台形堰    法勾配  (1:m2)", T::M2, "#0.000", Kinds({7})},
        {1080, "浸透池  高さ  D(m)", T::DL, "###0.000", Kinds({9})},
        {1080, "土壌飽和透水係数ko(m/hr)", T::C2, "#0.0000", kInfilKinds},
        {1080, "平均空隙率(空洞部含)(%)", T::M2, "##0.0", kInfilKinds},
        {1080, "浸透トレンチ幅  W(m)", T::BL, "###0.000", Kinds({5})},
        {1080, "浸透トレンチ高さ  D(m)", T::DL, "#0.000", Kinds({5})},
        {1080, "浸透トレンチ延長  L(m)", T::LenN, "####0.000", Kinds({5})},
        {1080, "円筒ます直径  R(m)", T::BL, "###0.000", Kinds({10})},
        {1080, "円筒ます高さ  D(m)", T::DL, "#0.000", Kinds({10})},
        {1080, "円筒ます個数  N(m)", T::LenN, "#####0", Kinds({10})},
        {1080, "矩形ます幅    W(m)", T::BL, "###0.000", Kinds({11, 12})},
        {1080, "矩形ます高さ  D(m)", T::DL, "#0.000", Kinds({11, 12})},
        {1080, "矩形ます長さ  L(m)", T::C1, "###0.000", Kinds({11, 12})},
        {1080, "矩形ます個数  N(m)", T::LenN, "#####0", Kinds({11})},
        {1080, "一定量差引浸透量Qo(m3/s)", T::C1, "#0.000000", Kinds({3})},
        {1080, "浸透池  底面積  S1(㎡)", T::C1, "######0.000", Kinds({9})},
        {1080, "浸透池上面水面積  S2(㎡)", T::LenN, "######0.000", Kinds({9})},
        {1800, "浸透部分の選択", T::Faces, "", Kinds({5, 10, 11, 12})},
        {1080, "影響係数 地下水位", T::Cw, "0.000", kInfilKinds},
        {1080, "影響係数 目づまり", T::Cm, "0.000", kInfilKinds},
    }};
    return columns;
}

bool SintoColumnOfKind(int col, int kind)
{
    // The range test comes before the index and the shift. Column 9 holds kinds 0, 1, 2, 7 and 8,
    // which is 391: shifted by 7 it gives 3, an odd number, so kind 7 belongs; shifted by 5 it
    // gives 12, so kind 5 does not.
    if (col < 1 || col >= kSintoGridCols || kind < 0 || kind >= kSintoKindCount) return false;
    return (SintoColumns()[static_cast<std::size_t>(col)].kinds >> kind) & 1u;
}

std::string_view SintoColumnMask(int col, int kind)
{
    // Column 5 serves kinds 0 and 1 from one entry, so the narrower mask of kind 0 has to be
    // picked here. The column is not range-checked: callers pass 0 to 35.
    if (col == 5 && kind == kOutletRaisedOrifice) return "#0.000";
    return SintoColumns()[static_cast<std::size_t>(col)].mask;
}

}  // namespace kelvo::gui
