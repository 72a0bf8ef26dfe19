// The result formula "a over ti^(n/m) ± |b|" of the conversion and synthesis windows read off the
// built window: the texts of the denominator follow one another with no more than a thin gap, the
// exponent stands raised just after "ti", the bar spans the denominator without running on past
// it, and a stands centred over the bar.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace kelvo::gui::resultformulatest {

// The rectangle of `name` in the window's pixels, and for a label the part its text covers.
struct Part {
    QRect box;
    int textLeft = 0, textRight = 0;
};

inline Part Find(const QWidget& window, const char* name)
{
    const auto* w = window.findChild<const QWidget*>(QString::fromLatin1(name));
    if (w == nullptr) {
        ADD_FAILURE() << name << " is missing";
        return {};
    }
    Part p{QRect(w->mapTo(&window, QPoint(0, 0)), w->size())};
    p.textLeft = p.box.left();
    p.textRight = p.box.left() + p.box.width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text();
        const QFontMetrics fm = label->fontMetrics();
        int lead = 0;
        while (lead < text.size() && text[lead] == QLatin1Char(' ')) ++lead;
        p.textLeft = p.box.left() + fm.horizontalAdvance(text.left(lead));
        p.textRight = p.box.left() + fm.horizontalAdvance(text);
    }
    return p;
}

// `b` is the text |b| should show (its decimals as the settings say).
inline void ExpectFormulaTogether(const QWidget& window, const std::string& b)
{
    constexpr int kThinGap = 4;  // pixels between texts that read as one formula
    const Part a = Find(window, "Label9"), bar = Find(window, "Line3"), ti = Find(window, "Label14"),
               exponent = Find(window, "Label18"), sign = Find(window, "Label17"), bValue = Find(window, "Label16");
    EXPECT_EQ(window.findChild<const QLabel*>("Label16")->text().trimmed().toStdString(), b);
    const auto beside = [&](const Part& before, const Part& after, const char* what) {
        EXPECT_GE(after.textLeft - before.textRight, 0) << what;
        EXPECT_LE(after.textLeft - before.textRight, kThinGap) << what;
    };
    beside(ti, exponent, "the exponent after ti");
    beside(exponent, sign, "the sign after the exponent");
    beside(sign, bValue, "b after its sign");
    EXPECT_LT(exponent.box.top(), ti.box.top()) << "the exponent is raised";
    EXPECT_GT(exponent.box.bottom(), ti.box.top()) << "the exponent stays by ti";
    EXPECT_GE(exponent.box.top(), bar.box.top()) << "the exponent stays under the bar";
    EXPECT_GE(ti.textLeft - bar.box.left(), 0) << "the bar starts before ti";
    EXPECT_LE(ti.textLeft - bar.box.left(), kThinGap) << "the bar starts at ti";
    EXPECT_GE(bar.box.right() + 1 - bValue.textRight, 0) << "the bar reaches past b";
    EXPECT_LE(bar.box.right() + 1 - bValue.textRight, kThinGap) << "the bar ends at b";
    EXPECT_LE(a.box.bottom(), bar.box.top()) << "a stands over the bar";
    const int aMiddle = a.textLeft + a.textRight, barMiddle = bar.box.left() + bar.box.right() + 1;
    EXPECT_LE(std::abs(aMiddle - barMiddle), 2 * 2) << "a centred over the bar";
}

}  // namespace kelvo::gui::resultformulatest
