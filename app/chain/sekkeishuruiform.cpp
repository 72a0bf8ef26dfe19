// The design-type screen's window (see sekkeishuruiform.h).
#include "app/chain/sekkeishuruiform.h"

#include <QLabel>
#include <QPushButton>

#include "gui/mouseup.h"
#include "gui/optiongroup.h"
#include "gui/programicon.h"

namespace kelvo::gui {

namespace {

// Builds the design-type window from one table of controls and keeps it in step with its
// DesignType controller. Each table row says in which layouts the control appears; arrange() picks
// one of the four and moves what sits elsewhere in it. Clicks go to the controller, which changes
// the model, and refresh() reads title, highlight, standards and two-tank choice back from there.
// The window holds no copy of the choice. The controller's load() has to run before arrange(),
// because it settles the data that decide the arrangement.
constexpr int kClientWidth = 13200, kClientHeight = 9720;

// Layouts: one for each arrangement.
constexpr int kLayoutGuideline1 = 0, kLayoutGuideline2 = 1, kLayoutSecondMode = 2, kLayoutOther = 3;
// The first mode's layouts, which share Frame4 and the type buttons inside it; the second mode has
// Frame6 instead.
constexpr LayoutMask kFirstMode = Layouts(kLayoutGuideline1, kLayoutGuideline2, kLayoutOther);
constexpr LayoutMask kGuideline1 = Layouts(kLayoutGuideline1);
constexpr LayoutMask kGuideline2 = Layouts(kLayoutGuideline2);
constexpr LayoutMask kSecondMode = Layouts(kLayoutSecondMode);
// For what both guidelines show: the explanation text, the type 9 button and the no-facility
// frame.
constexpr LayoutMask kWithGuideline = Layouts(kLayoutGuideline1, kLayoutGuideline2);

// A design-type button in its frame (twips within the frame).
constexpr int kTypeLeft = 180, kTypeWidth = 5400, kTypeHeight = 495;
// Rows are 600 twips apart and a button is 495 high, which leaves a gap of 105.
constexpr int kTypeRow1 = 360, kTypeRow2 = 960, kTypeRow3 = 1560, kTypeRow4 = 2160, kTypeRow5 = 2760;
// The four chain buttons start 960 twips apart, at 9120 to 12000. The last one ends at 12855,
// inside the client width of 13200.
constexpr int kNavTop = 8700, kNavWidth = 855, kNavHeight = 615;

// Places are left, top, width and height, counted from the parent named in the row, and parents
// stand before their children. They are the places of the guideline 1 layout; arrange() overrides
// them for the others. A child marked for all layouts still disappears with its frame: Command3_11
// is visible only where Frame6 is.
constexpr ControlRow kControls[] = {
    {"Label1_1", ControlKind::Label, "設計の種類選択", {600, 240, 3600, 400}},
    Styled({"Label7", ControlKind::Label, "", {2520, 1080, 10560, 470}, "", kWithGuideline}, {.wrap = true}),
    {"Label1_0", ControlKind::Label, "施設の種類", {600, 1680, 1800, 240}},
    {"Label6", ControlKind::Label, " この後の入力項目に影響しますので正確に選択してください。", {2520, 1680, 7200, 240}},
    // the first mode's design types
    {"Frame4", ControlKind::Frame, "", {600, 1920, 11895, 4815}, "", kFirstMode},
    {"Frame2", ControlKind::Frame, "貯留施設", {120, 240, 5760, 3375}, "Frame4"},
    {"Command3_1", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow1, kTypeWidth, kTypeHeight}, "Frame2", kAllLayouts, 0},
    {"Command3_3", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow2, kTypeWidth, kTypeHeight}, "Frame2", kAllLayouts, 2},
    {"Command3_5", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow3, kTypeWidth, kTypeHeight}, "Frame2", kAllLayouts, 4},
    {"Command3_7", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow4, kTypeWidth, kTypeHeight}, "Frame2", kAllLayouts, 6},
    {"Frame10", ControlKind::Frame, "２槽式洪水調節計算の選択", {5780, 1200, 2760, 1215}, "Frame2", kGuideline2},
    {"Option5", ControlKind::OptionButton, "従来型", {240, 360, 2280, 330}, "Frame10", kAllLayouts, 16},
    {"Option6", ControlKind::OptionButton, "２槽式", {240, 720, 2280, 330}, "Frame10", kAllLayouts, 17},
    {"Frame3", ControlKind::Frame, "浸透施設", {6000, 240, 5760, 3375}, "Frame4"},
    {"Command3_2", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow1, kTypeWidth, kTypeHeight}, "Frame3", kGuideline1, 1},
    {"Command3_4", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow2, kTypeWidth, kTypeHeight}, "Frame3", kGuideline1, 3},
    {"Command3_6", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow3, kTypeWidth, kTypeHeight}, "Frame3", kGuideline1, 5},
    {"Command3_8", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow4, kTypeWidth, kTypeHeight}, "Frame3", kGuideline1, 7},
    {"Command3_9", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow5, kTypeWidth, kTypeHeight}, "Frame3", kWithGuideline, 8},
    {"Frame5", ControlKind::Frame, "施設なし", {120, 3720, 5760, 975}, "Frame4", kWithGuideline},
    {"Command3_10", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow1, kTypeWidth, kTypeHeight}, "Frame5", kAllLayouts, 9},
    // the second mode's design types
    {"Frame6", ControlKind::Frame, "", {3240, 2400, 6500, 2400}, "", kSecondMode},
    {"Frame7", ControlKind::Frame, "貯留施設", {120, 240, 6260, 975}, "Frame6"},
    {"Command3_11", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow1, 5900, kTypeHeight}, "Frame7", kAllLayouts, 10},
    {"Frame8", ControlKind::Frame, "浸透施設", {120, 1320, 6260, 975}, "Frame6"},
    {"Command3_12", ControlKind::MouseUpButton, "", {kTypeLeft, kTypeRow1, 5900, kTypeHeight}, "Frame8", kAllLayouts, 11},
    // the standards that apply
    {"Frame9", ControlKind::Frame, "", {1680, 7320, 9600, 1140}},
    {"Label5", ControlKind::Label, "               設計技術基準", {120, 150, 9360, 270}, "Frame9"},
    {"Label4_0", ControlKind::Label, "", {120, 450, 9360, 270}, "Frame9"},
    {"Label4_1", ControlKind::Label, "", {120, 750, 9360, 270}, "Frame9"},
    // the chain's buttons
    {"Command1", ControlKind::CommandButton, "当初", {9120, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 15},
    {"Command20", ControlKind::CommandButton, "前画面", {10080, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 13},
    {"Command21", ControlKind::CommandButton, "次画面", {11040, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 12},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {12000, kNavTop, kNavWidth, kNavHeight}, "", kAllLayouts, 14},
};

// The number in the name is the design type itself, with no offset, and has to match the names in
// kControls.
std::string TypeButton(int type) { return "Command3_" + std::to_string(type); }

}  // namespace

QColor DesignTypeForm::HighlightColour() { return QColor(255, 0, 255); }

DesignTypeForm::DesignTypeForm(DesignType& design, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), design_(design)
{
    setExit(exit);
    setObjectName(QString::fromStdString(kDesignTypeScreen));
    setWindowIcon(ProgramIcon());
    // Comes first because the handlers and lookups below find their controls by name.
    build(kControls);
    setClientSize(kClientWidth, kClientHeight);

    for (int type = 1; type <= kDesignTypeButtons; ++type) {
        const std::string name = TypeButton(type);
        // The type is captured by value, since the loop variable no longer exists when a click
        // arrives.
        onClick(name, [this, type] { design_.choose(type); });
        // Moves the focus on to "次画面" once the type has been picked.
        onMouseUp(name, [this] { control<QWidget>("Command21").setFocus(); });
    }
    // The options carry the PondKind codes themselves, so a choice reaches the handler, and the
    // stored kind reaches the group, without translation.
    pondKind_ = &optionGroup({{"Option5", kPondKindSingle}, {"Option6", kPondKindTwoTank}});
    // The controller may refuse the two-tank kind and put the single one back; refresh() then
    // shows the kind that was really stored.
    onChoice(*pondKind_, [this](int kind) {
        if (kind == kPondKindTwoTank) design_.chooseTwoTank();
        else design_.chooseConventional();
    });
    onMouseUp("Option5", [this] { control<QWidget>("Command21").setFocus(); });
    // The first function tells where the button leads, the second makes the route. They differ for
    // this button because there may be no next screen; the other three give the same route for
    // both.
    onRoute("Command21", [this] { return design_.nextTarget(); }, [this] { return design_.next(); });
    onRoute("Command20", [this] { return design_.back(); }, [this] { return design_.back(); });
    onRoute("Command1", [this] { return design_.first(); }, [this] { return design_.first(); });
    onRoute("Command4", [this] { return design_.menu(); }, [this] { return design_.menu(); });

    // Can already show refusals, when a stored two-tank pond no longer fits the settings.
    // arrange() needs the captions and the guideline value this leaves, and refreshForm() the
    // chosen type.
    design_.load();
    arrange();
    refreshForm();
    centre();
}

// The arrangement's places (twips) and texts that stay while the screen is open.
void DesignTypeForm::arrange()
{
    // Runs once per window, from the constructor, so a case sets only what differs from the table
    // and nothing has to be moved back.
    switch (design_.arrangement()) {
    case DesignArrangement::Guideline1:
        showLayout(kLayoutGuideline1);
        setCaption("Label7", kExplainGuideline1);
        break;
    case DesignArrangement::Guideline2:
        showLayout(kLayoutGuideline2);
        place("Label7", {2520, 720, 10560, 1020});
        setCaption("Label7", kExplainGuideline2);
        place("Label1_0", {600, 1780, 1800, 240});
        place("Label6", {2520, 1780, 7200, 240});
        // Ends at 2050 + 5435 = 7485, below the table's top for Frame9 (7320), which is why that
        // frame moves down to 7500 further on.
        place("Frame4", {2200, 2050, 8900, 5435});
        // Widened to take in Frame10, which reaches 5780 + 2760 = 8540 and would be cut off at the
        // table's width of 5760.
        place("Frame2", {120, 240, 8660, 2775});
        // Placed under Frame2, which ends at 240 + 2775 = 3015, and just high enough for one
        // button.
        place("Frame3", {120, 3120, 5760, 975});
        // Type 9 is the single infiltration button here. Its usual fifth row, at 2760, would lie
        // outside a frame 975 high.
        place("Command3_9", {kTypeLeft, kTypeRow1, kTypeWidth, kTypeHeight});
        place("Frame5", {120, 4200, 5760, 975});
        // Ends at 8640, still above the chain buttons at 8700.
        place("Frame9", {1680, 7500, 9600, 1140});
        control<QWidget>("Option5").setToolTip(QStringLiteral("洪水を直接､調節池(オリフィス等あり)に導き､\r\n洪水調節を行うもの"));
        control<QWidget>("Option6").setToolTip(QStringLiteral(
            "最初に流入槽(第１槽：許容放流量を流下させるオリフィスを持つ)に洪水を導き､\r\n"
            "そこから越流したものを調節池(第２槽：プラップゲート付)に貯留する。\r\n"
            "その後は、水位によって、流入槽と調節池で水のやりとりを行うもの"));
        break;
    case DesignArrangement::SecondMode:
        showLayout(kLayoutSecondMode);
        // Moved up because Frame6 ends at 4800, while the first mode's Frame4 reaches 6735 in the
        // table.
        place("Frame9", {1680, 5800, 9600, 1140});
        break;
    case DesignArrangement::Other:
        showLayout(kLayoutOther);
        // Without the no-guideline layout having a no-facility frame, the standards follow 105
        // twips below Frame4's end at 6735.
        place("Frame9", {1680, 6840, 9600, 1140});
        break;
    }
    // Follows showLayout(), so the controller's captions have the last word on which buttons are
    // visible.
    for (int type = 1; type <= kDesignTypeButtons; ++type) {
        setCaption(TypeButton(type), design_.buttonCaption(type));
        setShown(TypeButton(type), design_.buttonShown(type));
    }
}

void DesignTypeForm::refresh()
{
    setWindowTitle(QString::fromStdString(design_.caption()));
    // "次画面" does not take the highlight, so its palette supplies the normal button colour.
    const QColor plain = control<QPushButton>("Command21").palette().color(QPalette::Button);
    for (int type = 1; type <= kDesignTypeButtons; ++type) {
        auto& button = control<QPushButton>(TypeButton(type));
        QPalette pal = button.palette();
        // Every button is coloured anew, which also clears the previous highlight. With type 13 no
        // button matches and none is highlighted.
        pal.setColor(QPalette::Button, type == design_.type() ? HighlightColour() : plain);
        button.setPalette(pal);
    }
    setCaption("Label4_0", design_.standardTitle(0));
    setCaption("Label4_1", design_.standardTitle(1));
    // The group is on screen only under guideline 2, where load() has already replaced a PondKind
    // of 0.
    if (design_.twoTankChoiceShown()) pondKind_->show(design_.pondKind());
}

}  // namespace kelvo::gui
