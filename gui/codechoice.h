// CodeChoice: a choice the program makes from code (an option selected, a box checked) whose click
// handler the old program ran at once, nested inside the handler that made the choice. A form runs
// no handler while another of its handlers runs (a focus change while a message box is open must
// not run a field's handler again); a CodeChoice lets exactly one handler through: the first that
// the form's run starts while the choice is open.
#pragma once

namespace kelvo::gui {

class CodeChoice {
public:
    CodeChoice() : before_(pending_) { pending_ = true; }
    ~CodeChoice() { pending_ = before_; }
    CodeChoice(const CodeChoice&) = delete;
    CodeChoice& operator=(const CodeChoice&) = delete;

    // Whether a choice from code is waiting for its handler; the first call that sees one takes it
    // (later calls within the same choice see none).
    static bool take()
    {
        const bool was = pending_;
        pending_ = false;
        return was;
    }

private:
    static inline bool pending_ = false;
    bool before_;
};

}  // namespace kelvo::gui
