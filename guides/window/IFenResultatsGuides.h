#pragma once
// What a search-result row asks of the window that lists it: the font size
// of the results (the window's setting "grandeurPoliceRecherche").

class IFenResultatsGuides {
public:
    virtual ~IFenResultatsGuides() = default;
    virtual double GrandeurPoliceRecherche() const = 0;
};
