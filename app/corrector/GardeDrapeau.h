#pragma once
// A flag of the controller set for a scope and cleared on every exit,
// exceptions included.

class GardeDrapeau {
public:
    explicit GardeDrapeau(bool& drapeau) : monDrapeau(drapeau) { drapeau = true; }
    ~GardeDrapeau() { monDrapeau = false; }
    GardeDrapeau(const GardeDrapeau&) = delete;
    GardeDrapeau& operator=(const GardeDrapeau&) = delete;

private:
    bool& monDrapeau;
};
