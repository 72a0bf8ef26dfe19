// The texts of a recorded page (RecordingCanvas::dump), for the time-table page tests: each text
// with its position, size and underline, in the order drawn.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace kelvo::testing {

struct RecordedText {
    double x = 0, y = 0;  // twips
    std::string text;
    double pt = 0;
    bool underlined = false;
};

inline std::vector<RecordedText> RecordedTexts(const std::string& dump)
{
    std::vector<RecordedText> out;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("T ", 0) != 0) continue;
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (open == std::string::npos || close <= open) continue;
        RecordedText t;
        std::istringstream head(line.substr(2, open - 2));
        head >> t.x >> t.y;
        t.text = line.substr(open + 1, close - open - 1);
        std::istringstream tail(line.substr(close + 1));
        std::string font, size, flag;
        tail >> font >> font >> size;  // the font's name is two words
        t.pt = std::stod(size);
        while (tail >> flag)
            if (flag == "U") t.underlined = true;
        out.push_back(t);
    }
    return out;
}

// The texts drawn on the line at y (twips), left to right as drawn.
inline std::vector<RecordedText> TextsAt(const std::vector<RecordedText>& texts, double y)
{
    std::vector<RecordedText> out;
    for (const RecordedText& t : texts)
        if (t.y == y) out.push_back(t);
    return out;
}

// The first text equal to `text`, or nullptr.
inline const RecordedText* FindText(const std::vector<RecordedText>& texts, const std::string& text)
{
    for (const RecordedText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

}  // namespace kelvo::testing
