// The word automaton of the dictionaries' files: the input is the file (its
// first byte the comparison flags of the searches); the block is opened at
// offset 0, then words are asked by number and searched with a fixed set of
// joker and approximate patterns. A block that fails its checks is not
// opened and finds nothing; an opened one must give each word found back by
// its number.
#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/EcrivainAutomateAcycliqueMin.h"

#include <algorithm>
#include "tests/fuzz/Harnais.h"

namespace {

void VerifieTrouves(const bdx::AutomateAcycliqueMin& a, const bdx::ListeMotsTrouves& l)
{
    FUZZ_VERIFIE(a.EstOuvert() || l.EstVide());
    int n = 0;
    for (const bdx::MotTrouve& m : l) {
        FUZZ_VERIFIE(m.monMot.Longueur() <= bdx::AutomateAcycliqueMin::kLongueurMax);
        if (++n > 64) break;
        bdx::MotTrouve relu;
        FUZZ_VERIFIE(a.DonneMotParNumero(m.monNumero, relu));
        FUZZ_VERIFIE(relu.monNumero == m.monNumero);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 1) return 0;
    const uint32_t drapeaux = donnees[0] & 0x1E;
    const std::string chemin = fuzz::CheminTemporaire("automate-mots");
    fuzz::EcrisOctets(chemin, donnees + 1, taille - 1);
    bdx::AutomateAcycliqueMin a(UniChemin(chemin.c_str()), 0);
    a.MetsMarqueurFin((donnees[0] & 1) != 0);
    for (uint32_t numero : {0u, 1u, 2u, 7u, 100u, 0xFFFFFFu, 0xFFFFFFFFu}) {
        bdx::MotTrouve m;
        if (a.DonneMotParNumero(numero, m)) FUZZ_VERIFIE(a.EstOuvert() && m.monNumero == numero);
    }
    for (const char* motif : {"*", "a*", "*e*", "?", "ch?t", "&#*", "**s"}) {
        bdx::ListeMotsTrouves l;
        a.ChercheMotif(UniChaine(motif, UniChaine::kCodageUTF8), l, drapeaux);
        VerifieTrouves(a, l);
    }
    bdx::OptionsAutomate o;
    o.drapeaux = drapeaux;
    for (const char* motif : {"chat", "a", "", "mai!"}) {
        for (int budgets = 0; budgets < 3; ++budgets) {
            o.nbLettresAjoutees = budgets == 1 ? 1 : 0;
            o.nbSuppressionsPermises = o.nbAjoutsPermis = budgets == 2 ? 2 : 0;
            bdx::ListeMotsTrouves l;
            a.ChercheMotsApproches(UniChaine(motif, UniChaine::kCodageUTF8), l, o, budgets == 1 ? 1 : 0);
            VerifieTrouves(a, l);
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const std::vector<std::vector<const char*>> listes = {
        {"achat", "chat", "chats", "chut", "maison", "mai!", "porte-monnaie"},
        {"", "a", "ab", "abc"},
        {"été", "éte", "Zoé", "zoo"},
    };
    uint8_t drapeaux = 0;
    for (const auto& liste : listes) {
        bdx::EcrivainAutomateAcycliqueMin e;
        std::vector<std::u16string> mots;
        for (const char* m : liste) mots.emplace_back(UniChaine(m, UniChaine::kCodageUTF8).Vue());
        std::sort(mots.begin(), mots.end());
        for (const auto& m : mots) e.AjouteMot(m);
        Octets g{drapeaux};
        const auto bloc = e.Termine();
        g.insert(g.end(), bloc.begin(), bloc.end());
        graines.push_back(std::move(g));
        drapeaux = static_cast<uint8_t>(drapeaux + 0x17);
    }
    return graines;
}
