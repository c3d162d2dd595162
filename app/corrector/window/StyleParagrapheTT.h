#pragma once
// The paragraph style of the tooltip's texts: a line height of 1.2 lines,
// no first-line indent, the head indent, the left tab stops and the space
// before each paragraph.

#include <vector>

struct StyleParagrapheTT {
    double interligne = 1.2;
    double retraitPremiereLigne = 0;
    double retrait = 0;
    std::vector<double> tabulations;
    double espaceAvant = 0;

    bool operator==(const StyleParagrapheTT&) const = default;
};
