// The α/β correction texts (see alphabetatext.h).
#include "report/pages/infiltration/alphabetatext.h"

#include <array>
#include <cstddef>

#include "core/vb/vbformat.h"

namespace kelvo::report {

namespace {

// Builds the α and β correction texts from a facility code, a layout, a form and up to three
// dimensions. AlphaBetaText first settles the head letter, then a short-lived Builder formats the
// dimensions once and text() picks the branch: layouts 6 to 9 give lists, layouts 1 to 5 give the
// text of one position. Trench and oblong basin have α and β, the other facilities β alone. A
// combination without a text gives an empty string, not an error. The head letter is the one piece
// of state that outlives a call.
constexpr const char* kDepthMask = "#0.000";
constexpr const char* kLengthMask = "###0.000";
constexpr const char* kAlphaMask = "###0.000";
constexpr const char* kBetaOne = "β=1";
constexpr int kAddHeadOn = 1;

// One text in two parts: the α part and the β part, the β part replaced by "β=1@" without the
// additional head.
struct Parts {
    std::string alpha;
    std::string beta;
};

// Keeps a reference to the arguments, so it must not outlive them; AlphaBetaText uses it as a
// temporary within one expression. The letter is copied.
class Builder {
public:
    // Only a head flag of exactly 1 turns the additional head on; 0, 2 or a negative value gives
    // β=1.
    Builder(const PageProcedures::AlphaBetaArgs& a, const std::string& letter)
        : a_(a), X(letter), D(VbFormat(a.dim1, kDepthMask)), W(VbFormat(a.dim2, kLengthMask)),
          L(VbFormat(a.dim3, kLengthMask)), head_(a.headFlag == kAddHeadOn)
    {
    }

    std::string text() const;

private:
    std::string trench(int item, int part) const;
    std::string oblong(int item, int part) const;
    std::string betaOnly(int shape, int item, int part) const;
    std::string list() const;

    // An α part and a β part joined; the β part "β=1@" without the additional head.
    std::string join(const Parts& p) const { return p.alpha + (head_ ? p.beta : std::string(kBetaOne) + "@"); }
    // A β-only text: the formula with the additional head, else `otherwise`.
    std::string beta(const std::string& formula, const std::string& otherwise) const { return head_ ? formula : otherwise; }
    // α computed in single precision, written "###0.000".
    static std::string value(float v) { return VbFormat(v, kAlphaMask); }
    // Positions count from 1 and faces from 0, so position 1 reads faces[0]. A face counts as
    // flagged only when it is exactly 1.
    bool flagged(int position) const { return a_.faces[static_cast<std::size_t>(position - 1)] == 1; }

    const PageProcedures::AlphaBetaArgs& a_;
    const std::string X;  // the head letter
    const std::string D, W, L;
    const bool head_;
};

std::string Builder::text() const
{
    const int item = a_.layout;
    // The lists come before the range check, because they ignore the form and their layouts 6 to 9
    // would fail the test for 1 to 5.
    if (item >= kCorrEveryLine && item <= kCorrFlaggedAlphaBeta) return list();
    if (item < 1 || item > 5 || a_.form < 1 || a_.form > 4) return "";
    switch (a_.facilityCode) {
    case kCorrTrench: return trench(item, a_.form);
    case kCorrBasin:
        // Any variant other than 1 is treated as oblong, not just kCorrOblong. The square basin
        // goes to betaOnly because it has no α text.
        if (a_.variant != kCorrSquare) return oblong(item, a_.form);
        return betaOnly(a_.facilityCode, item, a_.form);
    case kCorrPond:
    case kCorrCylinder:
    case kCorrLarge: return betaOnly(a_.facilityCode, item, a_.form);
    default: return "";
    }
}

// Form 1 is the α formula with the head letter, form 2 adds the dimensions to it, form 3 gives the
// general α and β, and form 4 writes the dimensions and the value of α into both.
std::string Builder::trench(int item, int part) const
{
    const float d = a_.dim1, w = a_.dim2;
    // withDW also guards the divisions by d + w below. Form 2 needs W alone, as its head stays a
    // letter.
    const bool withW = w > 0, withDW = d + w > 0;
    switch (item) {
    case 1:
        if (part <= 2) return "α=1";
        // This β is the mean of the side factor (D+2h)/D and the bottom factor (D+h)/D, weighted
        // by D and W. With h = 0 it becomes 1.
        if (part == 3) return join({"α=1@", "β={D(D+2h)+W(D+h)}/{D(D+W)}@"});
        return join({"α=1@", "β={D(D+2h)+W(D+h)}/{D(D+W)}@  ={" + D + "×(" + D + "+2h)+" + W + "×(" + D + "+h)}/{" + D +
                                 "×(" + D + "+" + W + ")}@"});
    case 2:
        if (part == 1) return "α=W/(" + X + "+W)";
        if (part == 2) return "α=W/(" + X + "+W)" + (withW ? " =" + W + "/(" + X + "+" + W + ")" : "");
        if (part == 3) return join({"α=W/(D+W)@", "β=(D+h)/D@"});
        // For D = 0.6 and W = 0.4 the value is 0.4 / (0.6 + 0.4) = 0.400; the side case below
        // gives 0.600 from the same dimensions.
        return join({"α=W/(D+W)" + (withDW ? "=" + W + "/(" + D + "+" + W + ")=" + value(w / (d + w)) : "") + "@",
                     "β=(D+h)/D =(" + D + "+h)/" + D + "@"});
    case 3:
        if (part == 1) return "α=" + X + "/(" + X + "+W)";
        if (part == 2) return "α=" + X + "/(" + X + "+W)" + (withW ? " =" + X + "/(" + X + "+" + W + ")" : "");
        if (part == 3) return join({"α=D/(D+W)@", "β=(D+2h)/D@"});
        return join({"α=D/(D+W)" + (withDW ? " =" + D + "/(" + D + "+" + W + ")=" + value(d / (d + w)) : "") + "@",
                     "β=(D+2h)/D =(" + D + "+2h)/" + D + "@"});
    case 4:
        if (part == 1) return "α=(" + X + "/2+W)/(" + X + "+W)";
        if (part == 2)
            return "α=(" + X + "/2+W)/(" + X + "+W)" + (withW ? " =(" + X + "/2+" + W + ")/(" + X + "+" + W + ")" : "");
        if (part == 3) return join({"α=(D/2+W)/(D+W)@", "β={D(D+2h)/2+W(D+h)}/{D(D/2+W)}@"});
        // One side counts half of D, in α as in the weights of β: D = 0.6 and W = 0.4 give (0.3 +
        // 0.4) / 1.0 = 0.700.
        return join({"α=(D/2+W)/(D+W)" +
                         (withDW ? " =(" + D + "/2+" + W + ")/(" + D + "+" + W + ")=" + value((d / 2 + w) / (d + w)) : "") +
                         "@",
                     "β={D(D+2h)/2+W(D+h)}/{D(D/2+W)}@  ={" + D + "×(" + D + "+2h)/2+" + W + "×(" + D + "+h)}@   /{" +
                         D + "×(" + D + "/2+" + W + ")}@"});
    // Position 5, the single side; text() lets no other value through to here.
    default:
        if (part == 1) return "α=" + X + "/2/(" + X + "+W)";
        if (part == 2) return "α=" + X + "/2/(" + X + "+W)" + (withW ? " =" + X + "/2/(" + X + "+" + W + ")" : "");
        if (part == 3) return join({"α=D/2/(D+W)@", "β=(D+2h)/D@"});
        return join({"α=D/2/(D+W)" + (withDW ? " =" + D + "/2/(" + D + "+" + W + ")=" + value((d / 2) / (d + w)) : "") +
                         "@",
                     "β=(D+2h)/D =(" + D + "+2h)/" + D + "@"});
    }
}

std::string Builder::oblong(int item, int part) const
{
    // An oblong basin has three positions, while text() admits up to five.
    if (item > 3) return "";
    const float d = a_.dim1, w = a_.dim2, l = a_.dim3;
    const bool withWL = w + l > 0;
    // The value needs the sum of the faces' areas D·W + D·L + W·L, which is 0 when two of the
    // dimensions are: then the formula stands alone, as without dimensions.
    const float faces = d * w + d * l + w * l;
    // The test on faces prevents a division by zero that the sum of the dimensions would miss: D =
    // 1 with W = L = 0 has a sum of 1 but faces of 0.
    const bool withDWL = d + w + l > 0 && faces != 0;
    switch (item) {
    case 1:
        if (part <= 2) return "α=1";
        if (part == 3) return join({"α=1@", "β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}@"});
        return join({"α=1@", "β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}@  ={(" + D + "+2h)×(" + D + "×" + W + "+" + D +
                                 "×" + L + ")+(" + D + "+h)×" + W + "×" + L + "}@   /{" + D + "×(" + D + "×" + W + "+" +
                                 D + "×" + L + "+" + W + "×" + L + ")}@"});
    case 2:
        if (part == 1) return "α=WL/(" + X + "W+" + X + "L+WL)";
        if (part == 2)
            return "α=WL/(" + X + "W+" + X + "L+WL)" +
                   (withWL ? "@  =" + W + "×" + L + "/(" + X + "×" + W + "+" + X + "×" + L + "+" + W + "×" + L + ")@" : "");
        if (part == 3) return join({"α=WL/(DW+DL+WL)@", "β=(D+h)/D@"});
        // With D = 0.6 and W = L = 0.5, faces is 0.3 + 0.3 + 0.25 = 0.85 and α is 0.25 / 0.85 =
        // 0.294. The value ends in a doubled "@", which AtLinePieces collapses into one when it
        // splits the text.
        return join({"α=WL/(DW+DL+WL)" +
                         (withDWL ? "@  =" + W + "×" + L + "/(" + D + "×" + W + "+" + D + "×" + L + "+" + W + "×" + L +
                                        ")=" + value(w * l / faces) + "@@"
                                  : "@"),
                     "β=(D+h)/D =(" + D + "+h)/" + D + "@"});
    default:
        if (part == 1) return "α=" + X + "(W+L)/(" + X + "W+" + X + "L+WL)";
        if (part == 2)
            return "α=" + X + "(W+L)/(" + X + "W+" + X + "L+WL)" +
                   (withWL ? "@  =" + X + "×(" + W + "+" + L + ")@   /(" + X + "×" + W + "+" + X + "×" + L + "+" + W +
                                 "×" + L + ")@"
                           : "");
        if (part == 3) return join({"α=D(W+L)/(DW+DL+WL)@", "β=(D+2h)/D@"});
        // The same example gives (0.5 + 0.5) × 0.6 / 0.85 = 0.706, so the side and bottom shares
        // add up to 1.
        return join({"α=D(W+L)/(DW+DL+WL)" +
                         (withDWL ? "@  =" + D + "×(" + W + "+" + L + ")@   /(" + D + "×" + W + "+" + D + "×" + L + "+" +
                                        W + "×" + L + ")=" + value((w + l) * d / faces) + "@@"
                                  : "@"),
                     "β=(D+2h)/D =(" + D + "+2h)/" + D + "@"});
    }
}

std::string Builder::betaOnly(int shape, int item, int part) const
{
    // Without α there is nothing for forms 3 and 4 to add: form 1 is the general formula, form 2
    // the one with the dimensions.
    if (part > 2) return "";
    if (item == 1) {
        if (shape == kCorrPond) return "";
        // The cylinder passes R in the place of W, so the formula shows the letter R while the
        // number comes from the string W.
        if (shape == kCorrCylinder) {
            // The "@" endings differ between the forms, but "β=1" and "β=1@" both split into a
            // single printed line.
            if (part == 1) return beta("β={2D(D+2h)+R(D+h)}/{D(2D+R)}", kBetaOne);
            return beta("β={2D(D+2h)+R(D+h)}/{D(2D+R)}@  ={2×" + D + "×(" + D + "+2×h)+" + W + "×(" + D + "+h)}@   /{" + D +
                            "×(2×" + D + "+" + W + ")}@",
                        "β=1@");
        }
        if (shape == kCorrBasin) {
            if (part == 1) return beta("β={2D(D+2h)+W(D+h)}/{D(2D+W)}", kBetaOne);
            return beta("β={2D(D+2h)+W(D+h)}/{D(2D+W)}@  ={2×" + D + "×(" + D + "+2×h)+" + W + "×(" + D + "+h)}@    /{" + D +
                            "×(2×" + D + "+" + W + ")}@",
                        "β=1@");
        }
        // Only the large facility is left here, as the pond, the cylinder and the square basin
        // have returned above.
        if (part == 1) return beta("β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}", kBetaOne);
        return beta("β={(D+2h)(DW+DL)+(D+h)WL}/{D(DW+DL+WL)}@  ={(" + D + "+2×h)×(" + D + "×" + W + "+" + D + "×" + L +
                        ")@   +(" + D + "+h)×" + W + "×" + L + "}@   /{" + D + "×(" + D + "×" + W + "+" + D + "×" + L +
                        "+" + W + "×" + L + ")}@",
                    "β=1@");
    }
    if (item == 2) {
        if (part == 1) return beta("β=(D+h)/D", kBetaOne);
        return beta("β=(D+h)/D=(" + D + "+h)/" + D, kBetaOne);
    }
    // The pond infiltrates through its bottom alone, so position 3 falls through to the empty
    // text, as position 1 did above.
    if (item == 3 && shape != kCorrPond) {
        if (part == 1) return beta("β=(D+2h)/D", kBetaOne);
        return beta("β=(D+2h)/D=(" + D + "+2h)/" + D, kBetaOne);
    }
    return "";
}

std::string Builder::list() const
{
    const int item = a_.layout;
    const bool alphaBeta = item == kCorrEveryAlphaBeta || item == kCorrFlaggedAlphaBeta;
    const bool flaggedOnly = item == kCorrFlaggedLines || item == kCorrFlaggedAlphaBeta;
    // Returns the β without "@", unlike join; each list line adds its own.
    const auto b = [this](const char* formula) { return head_ ? std::string(formula) : std::string(kBetaOne); };
    // Position p is kept at index p - 1. Three positions are joined unless the trench raises the
    // count to five.
    std::array<std::string, 5> lines{};
    int positions = 3;
    switch (a_.facilityCode) {
    case kCorrTrench:
        positions = 5;
        if (!alphaBeta) {
            lines = {"側面･底面浸透の場合   α=1@", "底面浸透の場合        α=W/(" + X + "+W)@",
                     "側面浸透の場合        α=" + X + "/(" + X + "+W)@",
                     "片側面･底面浸透の場合 α=(" + X + "/2+W)/(" + X + "+W)@",
                     "片側面浸透の場合      α=" + X + "/2/(" + X + "+W)@"};
        } else {
            // Each position takes three printed lines here, its name, its α and its β, against one
            // line in the α list above.
            lines = {"側面･底面浸透の場合  @ α=1@ " + b("β={D×(D+2×h)+W×(D+h)}/{D×(D+W)}") + "@",
                     "底面浸透の場合       @ α=W/(D+W)@ " + b("β=(D+h)/D") + "@",
                     "側面浸透の場合       @ α=D/(D+W)@ " + b("β=(D+2×h)/D") + "@",
                     "片側面･底面浸透の場合@ α=(D/2+W)/(D+W)@ " + b("β={D×(D+2×h)/2+W×(D+h)}/{D×(D/2+W)}") + "@",
                     "片側面浸透の場合     @ α=D/2/(D+W)@ " + b("β=(D+2×h)/D") + "@"};
        }
        break;
    case kCorrBasin:
        if (a_.variant != kCorrSquare) {
            if (!alphaBeta) {
                lines = {"側面･底面浸透の場合   α=1@", "底面浸透の場合        α=W×L/(H×W+H×L+W×L)@",
                         "側面浸透の場合        α=H×(W+L)/(H×W+H×L+W×L)@"};
            } else {
                lines = {"側面･底面浸透の場合  @ α=1 @" + b("β={(D+2×h)(D×W+D×L)+(D+h)×W×L}/{D×(D×W+D×L+W×L)}") + "@",
                         "底面浸透の場合       @ α=W×L/(D×W+D×L+W×L)@ " + b("β=(D+h)/D") + "@",
                         "側面浸透の場合       @ α=D×(W+L)/(D×W+D×L+W×L)@ " + b("β=(D+2×h)/D") + "@"};
            }
            break;
        }
        // A facility without α has no α-and-β list, so layouts 8 and 9 give an empty text here and
        // in the cases below.
        if (alphaBeta) return "";
        lines = {"側面･底面浸透の場合 " + b("β={2×D×(D+2×h)+W×(D+h)}/{D×(2×D+W)}") + "@",
                 "底面浸透の場合      " + b("β=(D+h)/D") + "@", "側面浸透の場合      " + b("β=(D+2×h)/D") + "@"};
        break;
    case kCorrCylinder:
        if (alphaBeta) return "";
        lines = {"側面･底面浸透の場合 " + b("β={2×D×(D+2×h)+R×(D+h)}/{D×(2×D+R)}") + "@",
                 "底面浸透の場合      " + b("β=(D+h)/D") + "@", "側面浸透の場合      " + b("β=(D+2×h)/D") + "@"};
        break;
    case kCorrLarge:
        if (alphaBeta) return "";
        lines = {"側面･底面浸透の場合@ " + b("β={(D+2×h)(D×W+D×L)+(D+h)×W×L}/{D×(D×W+D×L+W×L)}") + "@",
                 "底面浸透の場合     @ " + b("β=(D+h)/D") + "@", "側面浸透の場合     @ " + b("β=(D+2×h)/D") + "@"};
        break;
    case kCorrPond:
        if (alphaBeta) return "";
        // The empty entries keep the bottom line at position 2, where flagged looks for it;
        // joining them adds nothing.
        lines = {"", "底面浸透の場合      " + b("β=(D+h)/D") + "@", ""};
        break;
    default: return "";
    }
    std::string out;
    // For a trench in layout 7 with faces 1, 0, 1, 0, 0, the first and third lines are joined.
    // With no face flagged the text is empty.
    for (int position = 1; position <= positions; ++position)
        if (!flaggedOnly || flagged(position)) out += lines[static_cast<std::size_t>(position - 1)];
    return out;
}

}  // namespace

std::string AlphaBetaText(const PageProcedures::AlphaBetaArgs& a, AlphaBetaLetter& letter)
{
    // The letter must be settled before the Builder copies it. A code outside 0 to 2 leaves the
    // caller's letter as it was, which is empty until a known code has been seen.
    if (a.symbol == 0 || a.symbol == kCorrLetterH) letter.letter = "H";
    else if (a.symbol == kCorrLetterD) letter.letter = "D";
    return Builder(a, letter.letter).text();
}

std::string AlphaBetaText(const PageProcedures::AlphaBetaArgs& a)
{
    // One letter shared by all calls of this overload, so the text for a code outside 0 to 2
    // depends on the calls made before it. The overload above works on the caller's own letter
    // instead.
    static AlphaBetaLetter reportLetter;
    return AlphaBetaText(a, reportLetter);
}

}  // namespace kelvo::report
