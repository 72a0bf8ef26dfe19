// The channel-conditions screen's tests share one screen: the controller over pond (1, 1) of a
// second-mode chain, with a channel the "次画面" check passes and a start table entered by hand.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/model/lateraltables.h"
#include "core/model/rivertables.h"
#include "lateral/kelvo2ikadojoken.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::channeltest {

using Kind = ScriptedPrompt::Kind;

struct Section {
    double distance;
    int16_t shape = kSectionShapeSingle;
    float b = 5.0f;
};

struct Screen {
    Screen() : c(m, prompt)
    {
        m.ProductMode = kProductLateral;  // before the tables are sized: the lateral ones are sized too
        fixture::ChainPond(m, kGuidelineSimpleSheet, kProductLateral);
    }

    // A channel the check passes: L = 20, crest 12, bed 10, HWL 12.5, table computed, sections as given.
    void Channel(const std::vector<Section>& sections, float rule = kWidthConstant)
    {
        m.WeirWidth(1, 1) = 20.0f;
        m.WeirCrest(1, 1) = 12.0f;
        m.WeirSlopeMode(1, 1) = 1;
        m.RiverBedLevel(1, 1) = 10.0f;
        m.StartSectionHWL(1, 1) = 12.5;
        m.StartTableMode(1, 1) = kStartTableComputed;
        m.TrackPitch(1, 1) = 2.0f;
        m.WidthChangeRule(1, 1, 1) = rule;
        m.ChannelSectionCount(1, 1, 1) = static_cast<float>(sections.size());
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            m.ChannelSectionName(1, 1, 1, i) = "No" + std::to_string(i);
            m.ChannelSectionDistance(1, 1, 1, i) = sections[k].distance;
            m.ChannelSectionShape(1, 1, 1, i) = sections[k].shape;
            m.ChannelSectionSlope(1, 1, 1, i) = 1000.0f;
            m.ChannelSectionRoughness(1, 1, 1, i) = 0.03f;
            m.ChannelSectionB(1, 1, 1, i) = sections[k].b;
            m.ChannelSectionHL(1, 1, 1, i) = 2.0f;
            m.ChannelSectionHR(1, 1, 1, i) = 2.0f;
            m.ChannelSectionDL(1, 1, 1, i) = 0.5f;
            m.ChannelSectionDR(1, 1, 1, i) = 0.5f;
            if (sections[k].shape == kSectionShapeCompound) {
                for (auto* t : {&m.ChannelSectionBL, &m.ChannelSectionBR, &m.ChannelSectionHUL, &m.ChannelSectionHUR})
                    (*t)(1, 1, 1, i) = 1.0f;
            }
        }
    }
    void Table(const std::vector<std::pair<float, double>>& points)
    {
        m.StartTableMode(1, 1) = kStartTableEntered;
        for (std::size_t k = 0; k < points.size(); ++k) {
            m.StartTableLevel(1, 1, 1, static_cast<int>(k) + 1) = points[k].first;
            m.StartTableFlow(1, 1, 1, static_cast<int>(k) + 1) = points[k].second;
        }
    }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
    std::string lastMessage() const
    {
        const auto all = messages();
        return all.empty() ? std::string() : all.back();
    }
    int beeps() const { return static_cast<int>(prompt.texts(Kind::Beep).size()); }
    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(std::string("no field row ") + field);
        return *r;
    }
    // The field's Enter: the stored value's refusal (as the field shows it), else its own rule.
    std::string enter(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        if (const auto refused = r.rule.refusal(r.cell.get(), NumericRule::Occasion::Enter)) return "refused: " + *refused;
        return r.entered ? r.entered() : r.next;
    }
    float count() const { return m.ChannelSectionCount(1, 1, 1); }

    Model m;
    ScriptedPrompt prompt;
    ChannelConditions c;
    FieldRows rows = c.fields();
};

}  // namespace kelvo::gui::channeltest
