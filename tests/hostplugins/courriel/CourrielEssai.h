#pragma once
// The mail host of the tests: a message held in memory (its identifier,
// body and attachment count), with the quoted-text lists and the included
// block open to the test.

#include <string>
#include <utility>
#include <vector>

#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"

namespace essaicourriel {

class CourrielEssai : public ImplInterfaceCourrielleur {
public:
    explicit CourrielEssai(const std::string& identifiant, std::u16string texte = u"", int piecesJointes = 0)
        : InterfaceCourrielleur(identifiant),
          ImplInterfaceCourrielleur(identifiant),
          texte(std::move(texte)),
          piecesJointes(piecesJointes)
    {}

    int DonneNombrePiecesJointes() const override { return piecesJointes; }
    UniChaine DonneTexteDuCourriel() const override { return UniChaine(texte.data(), static_cast<int>(texte.size())); }
    void InitialiseInterfaceCourriel() override { ++initialisations; }

    std::vector<std::string>& Separateurs() { return mesSeparateurs; }
    std::vector<std::string>& Prefixes() { return mesPrefixes; }
    std::vector<std::string>& FinsDeLigne() { return mesFinsDeLigne; }
    void MetsTexteInclus(const std::u16string& t) { monTexteInclus = UniChaine(t.data(), static_cast<int>(t.size())); }
    void MetsMotif(const std::u16string& t) { monMotifReportay = UniChaine(t.data(), static_cast<int>(t.size())); }

    std::u16string texte;
    int piecesJointes = 0;
    int initialisations = 0;
};

inline UniChaine U(const std::u16string& s)
{
    return UniChaine(s.data(), static_cast<int>(s.size()));
}

inline std::u16string V(const UniChaine& u)
{
    return std::u16string(u.Vue());
}

}  // namespace essaicourriel
