// The sub-area table of kind 3 (see gteigenryoff.h).
#include "tools/kanben/gteigenryoff.h"

#include "chains/screennames.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {

namespace {

// The headers of the columns besides the facilities'.
constexpr const char* kZoneHead = "Label3";
constexpr const char* kNameHead = "Label25";
constexpr const char* kAreaHead = "Label4";
constexpr const char* kCoefHead = "Label5";
// The second totals row and the sketch's direct-runoff part, shown off-site only.
constexpr const char* kDirectTotals[] = {"Label21_1", "Label6_1", "Label7_1"};
constexpr const char* kDirectSketch[] = {"Label32"};

}  // namespace

Gteigenryoff::Gteigenryoff(Model& m, Prompt& prompt)
    : KanbenChainScreen(m, kKanbenSubAreaScreen), prompt_(prompt), grid_(m, prompt, KanbenGridMember::SubArea)
{
}

void Gteigenryoff::load()
{
    // While loaded_ is false, totals() stops before it colours headers by GridRow. The display
    // below runs it, and a row number left from earlier use would otherwise override the colours
    // set by showSite().
    loaded_ = false;
    grid_.setTotals([this] { totals(); });
    KanbenTool& t = m_;
    showFirstAndMenu();
    // leave() tests this flag and runs totals() itself if it is still 0.
    m_.ToolCalcDone = 0;
    if (t.KanbenFacilityRows == 0) t.KanbenFacilityRows = 1;
    showSite();
    // A stored count above the grid's size is cut to kKanbenGridRows, so the loop stays within the
    // table's rows. A count of 0 has just become 1, so at least row 1 gets a zone.
    const int count = t.KanbenFacilityRows < kKanbenGridRows ? t.KanbenFacilityRows : kKanbenGridRows;
    for (int r = 1; r <= count; ++r)
        if (t.KanbenRowZone(r) == 0) t.KanbenRowZone(r) = offSite() ? kKanbenZoneDirect : kKanbenZoneInfil;
    grid_.clearCells();
    grid_.writeRowNumbers();
    grid_.display(1);
    grid_.setCursor(0, 1);
    // Another value leaves FcFormula as it is and neither option is checked here; a click then
    // settles it to 0 or 1.
    if (t.FcFormula == 0 || t.FcFormula == 1) {
        state_.setChecked("Option11_0", t.FcFormula == 0);
        state_.setChecked("Option11_1", t.FcFormula == 1);
    }
    loaded_ = true;
}

void Gteigenryoff::showSite()
{
    const bool off = offSite();
    state_.setText("Label1_1", off ? kGtoTitleOff : kGtoTitleOn);
    state_.setText("Label36", off ? kGtoSubtitleOff : kGtoSubtitleOn);
    state_.setText("Label12", off ? kGtoLegendOff : kGtoLegendOn);
    state_.setText("Label25", off ? kGtoNameHeadOff : kGtoNameHeadOn);
    auto colour = [this](const char* name, bool entered) {
        state_.setBackColour(name, entered ? kGtoEntryColour : kWindowBackColour);
    };
    // Name and area are entered at both sites, zone and coefficient only off-site. The facility
    // headers start plain off-site because there they depend on the zone of the row in hand, which
    // totals() looks up after a commit.
    colour(kZoneHead, off);
    colour(kNameHead, true);
    colour(kAreaHead, true);
    colour(kCoefHead, off);
    colourFacilityHeads(!off);
    for (const char* name : kDirectTotals) state_.show(name, off);
    for (const char* name : kDirectSketch) state_.show(name, off);
}

void Gteigenryoff::colourFacilityHeads(bool entered)
{
    for (const char* name : kGtoFacilityHeads) state_.setBackColour(name, entered ? kGtoEntryColour : kWindowBackColour);
}

void Gteigenryoff::totals()
{
    const KanbenSubAreaTotals sums = KanbenSubAreaSums(m_);
    const bool off = offSite();
    state_.setText("Label6_0", sums.area[0]);
    state_.setText("Label7_0", off ? sums.coef[0] : "");
    state_.setText("Label9_0", sums.basinN);
    state_.setText("Label11_0", sums.trenchN);
    state_.setText("Label31_0", sums.pavementN);
    state_.setText("Label6_1", off ? sums.area[1] : "");
    state_.setText("Label7_1", off ? sums.coef[1] : "");
    // after a commit the zone of the row in hand tells whether its facilities are to be entered
    if (!loaded_ || m_.GridRow < 1 || m_.GridRow > kKanbenGridRows) return;
    const int16_t zone = m_.KanbenRowZone(m_.GridRow);
    // A zone other than 1 or 2 leaves the colours as the last row set them.
    if (zone == kKanbenZoneInfil) colourFacilityHeads(true);
    else if (zone == kKanbenZoneDirect) colourFacilityHeads(false);
}

void Gteigenryoff::chooseFcFormula(int16_t formula)
{
    // Anything but 1 counts as 0. The model is set before totals() runs, so the sums are taken
    // with the new choice in place.
    m_.FcFormula = formula == 1 ? 1 : 0;
    state_.setChecked("Option11_0", m_.FcFormula == 0);
    state_.setChecked("Option11_1", m_.FcFormula == 1);
    totals();
}

bool Gteigenryoff::rowStays(int r, int count) const
{
    const KanbenTool& t = m_;
    // Written as a negated comparison so that a NaN area is turned away along with zero and
    // negative ones.
    if (!(t.KanbenFacArea(r) > 0)) return false;
    // On-site, one non-zero Q is enough, whatever the zone, coefficient or count: area 500 with
    // only a trench Q of 0.3 stays. Off-site the Q values do not matter: area 500 with coefficient
    // 0 goes, even inside the count.
    if (!offSite()) return t.KanbenSubBasinQ(r) != 0 || t.KanbenSubTrenchQ(r) != 0 || t.KanbenSubPavementQ(r) != 0;
    const int16_t zone = t.KanbenRowZone(r);
    return t.KanbenSubCoef(r) > 0 && (zone == kKanbenZoneInfil || zone == kKanbenZoneDirect) && r <= count;
}

void Gteigenryoff::emptyRowResults(int r)
{
    // Follows grid_.emptyRow() in leave(), so that a row taken out of the table leaves no
    // calculated quantities in the model.
    KanbenTool& t = m_;
    t.KanbenSubBasinQN(r) = 0;
    t.KanbenSubTrenchQN(r) = 0;
    t.KanbenSubPavementQN(r) = 0;
    t.KanbenSubQN(r) = 0;
}

std::optional<Route> Gteigenryoff::leave(KanbenButton button)
{
    const KanbenRoute r = route(button);
    if (!r.exists) return std::nullopt;
    if (button == KanbenButton::Next) {
        KanbenTool& t = m_;
        // The test below reads sums from the model, so they are calculated first if that has not
        // been done since the load.
        if (m_.ToolCalcDone == 0) totals();
        if (t.KanbenSumArea == 0 || (offSite() && t.KanbenOffCoefTotal == 0)) {
            prompt_.refuse(kGtoMissingDataMessage);
            return std::nullopt;
        }
        // Counting and emptying come after the refusal, so a refused table keeps its entries. The
        // loop runs over the whole grid, not just the counted rows, to clear leftovers after the
        // count as well.
        const int count = grid_.recount();
        for (int row = 1; row <= kKanbenGridRows; ++row) {
            if (rowStays(row, count)) continue;
            grid_.emptyRow(row);
            emptyRowResults(row);
        }
        // With KanbenA1Infil at 0, these results are set to 0 so that values from an earlier
        // calculation do not reach the next screen.
        if (t.KanbenA1Infil == 0) {
            t.KanbenRm = 0;
            t.KanbenQNBasinsSum = 0;
            t.KanbenQNTrenchSum = 0;
            t.KanbenQNPavementSum = 0;
            t.KanbenFc = 0;
        }
    }
    return KanbenNavigatorRoute(r);
}

}  // namespace kelvo::gui
