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
    // The answer to a question that also offers キャンセル.
    enum class Answer { Yes, No, Cancel };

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
    // Asks a question whose No loses work (whether to save before the data are discarded): はい,
    // いいえ and キャンセル, default button No, Esc and the box's close button answer Cancel. A
    // prompt that cannot be cancelled (one that answers without a user) asks it as a Yes/No
    // question; every prompt shown to the user overrides it.
    virtual Answer askYesNoCancel(const std::string& text, const std::string& title = kMessageTitle)
    {
        return askYesNo(text, title) ? Answer::Yes : Answer::No;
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
        bool answer;        // the answer given to a question was Yes; false otherwise
        bool defaultYes;    // a question whose default button is Yes
        bool cancellable = false;  // a question that offered キャンセル
        Answer reply = Answer::No;  // the answer given to a question
    };
    // A scripted answer: true (Yes), false (No), or Answer::Cancel. A Yes/No question answered
    // Cancel takes it as No, as its box takes Esc.
    struct Reply {
        Reply(bool yes) : answer(yes ? Answer::Yes : Answer::No) {}
        Reply(Answer a) : answer(a) {}
        Answer answer;
    };

    // Answers for the coming questions, first queued first used; No once they run out.
    std::deque<Reply> answers;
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
    Answer askYesNoCancel(const std::string& text, const std::string& title = kMessageTitle) override
    {
        const Answer answer = next();
        events.push_back({Kind::Question, text, title, answer == Answer::Yes, false, true, answer});
        return answer;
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
    Answer next()
    {
        if (answers.empty()) return Answer::No;
        const Answer answer = answers.front().answer;
        answers.pop_front();
        return answer;
    }
    bool ask(const std::string& text, const std::string& title, bool defaultYes)
    {
        const bool answer = next() == Answer::Yes;
        events.push_back({Kind::Question, text, title, answer, defaultYes, false, answer ? Answer::Yes : Answer::No});
        return answer;
    }
};

}  // namespace kelvo
