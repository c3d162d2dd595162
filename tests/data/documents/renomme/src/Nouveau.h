#pragma once
// A fixture of the documents' name check: a parser the documents describe.

constexpr int kConstante = 3;

class Parseur {
public:
    int Lis() const;
};
