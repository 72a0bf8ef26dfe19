// Prompt: the messages, Yes/No questions and beeps that core asks the screens to show.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace kelvo {

// Title of the program's message boxes.
inline const std::string kMessageTitle = "ﾒｯｾｰｼﾞ";

class Prompt {
public:
    virtual ~Prompt() = default;

    // Shows `text` in a message box titled `title` and waits for OK.
    virtual void message(const std::string& text, const std::string& title = kMessageTitle) = 0;
    // Asks a Yes/No question (default button No); true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title = kMessageTitle) = 0;
    // The same question with Yes as its default button.
    virtual bool askYesNoDefaultYes(const std::string& text, const std::string& title = kMessageTitle)
    {
        return askYesNo(text, title);
    }
    // Sounds the warning beep.
    virtual void beep() = 0;
    // Refuses what the user did: the warning beep, then `text` in a message box.
    void refuse(const std::string& text)
    {
        beep();
        message(text);
    }
};

// A Prompt for tests: records every call in order and answers questions from a script.
class ScriptedPrompt : public Prompt {
public:
    enum class Kind { Message, Question, Beep };
    struct Event {
        Kind kind;
        std::string text;   // empty for a beep
        std::string title;  // empty for a beep
        bool answer;        // the answer given to a question; false otherwise
        bool defaultYes;    // a question whose default button is Yes
    };

    // Answers for the coming questions, first queued first used; No once they run out.
    std::deque<bool> answers;
    std::vector<Event> events;

    void message(const std::string& text, const std::string& title = kMessageTitle) override
    {
        events.push_back({Kind::Message, text, title, false, false});
    }
    bool askYesNo(const std::string& text, const std::string& title = kMessageTitle) override
    {
        return ask(text, title, false);
    }
    bool askYesNoDefaultYes(const std::string& text, const std::string& title = kMessageTitle) override
    {
        return ask(text, title, true);
    }
    void beep() override { events.push_back({Kind::Beep, {}, {}, false, false}); }

    // Texts of the recorded events of one kind, in order.
    std::vector<std::string> texts(Kind kind) const
    {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }

private:
    bool ask(const std::string& text, const std::string& title, bool defaultYes)
    {
        bool answer = false;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        events.push_back({Kind::Question, text, title, answer, defaultYes});
        return answer;
    }
};

}  // namespace kelvo
