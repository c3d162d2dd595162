#include "engine/rules/conditions/AnalyseQuantite.h"

#include <cstdint>

#include "base/text/Contrat.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PredicatsQuantite.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AUnSens;

namespace {

enum class Issue : uint8_t { Passe, Accepte, Refuse };

// What every rule reads, looked up once per call: the children of the
// functions the rules name, the determiner d with its number nd, the
// determiner dd of the complement of 85, the left child dl of function 120
// of d, and the tests Q, M, M2, A, N and r.
struct Groupe {
    SArbre* n;
    const Mot* w;
    bool apres, ponderer;
    bool* f;
    SArbre *d, *dd, *dl;
    uint16_t nd;
    SArbre *c38, *c39, *c41, *c43, *c44, *c85, *c87, *c100, *c101, *c106, *c108, *c137, *c204, *c238, *c248;
    SArbre *c138, *c197, *c234;
    bool Q, M, M2, A, N, r;
    bool libre, L137, d1064s, d1064p;
    bool fraction, t576;

    bool L(uint16_t lexie) const { return w->EstLexie(lexie); }
    bool T(uint16_t trait) const { return w->ATrait(trait); }
    bool s1664, s1711, s1828;
    bool S(uint16_t code) const
    {
        switch (code) {
            case 1664: return s1664;
            case 1711: return s1711;
            case 1828: return s1828;
            default: return w->ATraitSemantique(code);
        }
    }
    // The determiner's traits that the rules test, read once.
    static constexpr uint16_t kTraitsDeterminant[] = {1064, 1066, 1067, 1068, 1072, 1073, 1075, 1076, 1077, 1079};
    uint16_t traitsD = 0;
    bool dCardinal = false;
    void LisDeterminant()
    {
        for (int i = 0; i < 10; ++i)
            if (ATrait(d, kTraitsDeterminant[i])) traitsD |= static_cast<uint16_t>(1u << i);
        dCardinal = d->EstCardinalPluriel();
    }
    // NoyauATrait1066EtNombre of the determiner.
    bool D1066(uint16_t nombre) const { return Td(1066) && nd == nombre; }
    bool Td(uint16_t trait) const
    {
        int i;
        switch (trait) {
            case 1064: i = 0; break;
            case 1066: i = 1; break;
            case 1067: i = 2; break;
            case 1068: i = 3; break;
            case 1072: i = 4; break;
            case 1073: i = 5; break;
            case 1075: i = 6; break;
            case 1076: i = 7; break;
            case 1077: i = 8; break;
            case 1079: i = 9; break;
            default: return ATrait(d, trait);
        }
        return (traitsD & (1u << i)) != 0;
    }
    bool Ld(uint16_t lexie) const { return EstLexie(d, lexie); }

    // The children of n (all, the right ones, the left ones) are among the
    // functions, comma pauses skipped.
    template <typename... Codes>
    bool Tous(Codes... codes) const
    {
        return n->FonctionsFilsParmi(nullptr, nullptr, true, codes...);
    }
    template <typename... Codes>
    bool Droits(Codes... codes) const
    {
        return n->FonctionsFilsDroitsParmi(nullptr, nullptr, true, codes...);
    }
    template <typename... Codes>
    bool Gauches(Codes... codes) const
    {
        return n->FonctionsFilsGauchesParmi(nullptr, nullptr, true, codes...);
    }
    // Comma pauses counted.
    template <typename... Codes>
    bool GauchesStricts(Codes... codes) const
    {
        return n->FonctionsFilsGauchesParmi(nullptr, nullptr, false, codes...);
    }
    // The complement tests on n, each made at the first rule that asks.
    bool C5() { return Memo(0, &ComplementsDeQuantite5); }
    bool C6() { return Memo(1, &ComplementsDeQuantite6); }
    bool C8() { return Memo(2, &ComplementsDeQuantite8); }
    bool C38() { return Memo(3, &AComplementDeFonction38Admis); }
    bool C38s() { return C38() && c137 == nullptr; }
    uint8_t connus = 0, valeurs = 0;
    bool Memo(int i, bool (*test)(SArbre*))
    {
        const auto bit = static_cast<uint8_t>(1u << i);
        if ((connus & bit) == 0) {
            connus |= bit;
            if (test(n)) valeurs |= bit;
        }
        return (valeurs & bit) != 0;
    }

    // Sets the flags named (1 to 5) and accepts.
    Issue Accepte(bool a1, bool a2, bool a3 = false, bool a4 = false, bool a5 = false)
    {
        f[0] |= a1;
        f[1] |= a2;
        f[2] |= a3;
        f[3] |= a4;
        f[4] |= a5;
        return Issue::Accepte;
    }
};

bool Dc(const SArbre* x, uint16_t categorie)
{
    return x != nullptr && x->DonneCategorie() == categorie;
}

// -- Without a determiner: the first case that applies decides. --

Issue SansDeterminant(Groupe& g)
{
    SArbre* n = g.n;
    // 1. A numeral or an indefinite pronoun 134 quantified on its left.
    const bool pronom134 = EstPronomIndefini134AvecFilsGauche114(n);
    if (g.w->EstCategorie(69, false) || pronom134) {
        SArbre* x = g.L(1137) ? g.c106 : nullptr;
        if (x == nullptr) {
            if (!pronom134 || g.c108 == nullptr) return Issue::Refuse;
            x = g.c108;
        }
        SArbre* y = x->DonneFilsGaucheDeFonction(fonction::determinant);
        if (!AvecNoyau(y) || !(ATrait(x, 574) || EstNomQuantiteTrait1176(x))) return Issue::Refuse;
        if (!ATrait(y, 1068) && !(ATrait(y, 1072) && y->DonneNoyau()->DonnePersonnesLexie() == 4)) return Issue::Refuse;
        if (y->DonneNombre() == 2 && (ComplementsDeQuantite8(x) || ComplementsDeQuantite5(x)) && g.libre)
            return g.Accepte(false, true, true);
        return Issue::Refuse;
    }
    // 2. An adjective head.
    if (g.w->EstCategorie(129, false))
        return ComplementDePronomIndefiniQuantifie(n) ? g.Accepte(false, true) : Issue::Refuse;
    // 3.
    if ((g.S(1664) || g.L(246)) && g.Tous(137, 43, 39, 259) && g.c137 != nullptr &&
        NoyauEstLexie150Ou996OuParticipePasseLexie929(g.c137))
        return g.Accepte(false, true, false, false, true);
    // 4.
    if ((g.S(1664) && (g.c85 == nullptr || (Dc(g.c85, 407) && AUnSens(g.c85, 1862)))) ||
        ((g.L(453) || g.L(422)) && g.Tous(259)))
        return g.c238 == nullptr && g.c137 == nullptr ? g.Accepte(false, true, false, false, true) : Issue::Refuse;
    // 5.
    if (g.S(1664) && g.Droits(43, 100, 39, 27))
        return n->DonneFilsDeFonction(43) == nullptr || g.c100 != nullptr ? g.Accepte(false, true, false, false, true)
                                                                          : Issue::Refuse;
    // 6.
    if (NoyauEstLexie565OuEquivalent(n) && g.Tous(36, 85, 41) && g.libre) {
        SArbre* c36 = n->DonneFilsDeFonction(36);
        if ((c36 != nullptr && ATraitSemantique(c36, 1711)) ||
            (g.S(1664) && Dc(g.c85, 407) && ATraitSemantique(g.c85, 1711) &&
             g.c85->FonctionsFilsParmi(nullptr, nullptr, false, 227, 41)) ||
            g.c41 != nullptr)
            return g.Accepte(false, true, true);
    }
    // 7.
    if (g.T(1176) && n->SansFilsSignificatif(true)) return g.Accepte(false, true, true);
    return Issue::Refuse;
}

// -- With a determiner: the rules tried in order, the first series (A1 to
// A21), the agreement class, then the second series (B1 to B30); the last
// refuses what no rule took. --

Issue RegleA1(Groupe& g)
{
    if (g.dCardinal && g.apres && g.c39 == nullptr && g.T(1416) && g.GauchesStricts(110, 259))
        return g.Accepte(true, false);
    return Issue::Passe;
}

Issue RegleA2(Groupe& g)
{
    return EstGroupeDeQuantiteFige(g.n) ? g.Accepte(true, false, false, true) : Issue::Passe;
}

Issue RegleA3(Groupe& g)
{
    if ((g.Td(1066) || g.Td(1067)) && g.nd == 1 && (g.T(542) || g.N || g.M) &&
        (g.C38s() || (g.A && (g.C38() || g.c101 != nullptr))))
        return g.Accepte(false, true, false, false, g.Td(1067));
    return Issue::Passe;
}

Issue RegleA4(Groupe& g)
{
    if ((g.Td(1066) || g.Td(1067)) && (g.r || (g.A && g.nd == 2))) return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleA5(Groupe& g)
{
    if (!g.Td(1066)) return Issue::Passe;
    if (!(g.T(543) || g.N || g.S(1664) || (g.S(1828) && g.c41 == nullptr))) return Issue::Passe;
    if (!g.Droits(43, 85, 238, 39, 27) && !(g.N && g.Droits(106, 238, 39))) return Issue::Passe;
    if ((g.c85 != nullptr && ComplementDeQuantiteEstime(g.n, g.c85, g.d)) ||
        (g.c106 != nullptr && ComplementDeQuantiteEstime(g.n, g.c106, g.d)))
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleA6(Groupe& g)
{
    if (!g.D1066(1) || g.c39 != nullptr || g.d->DonneCategorie() == 255 || !g.L(338)) return Issue::Passe;
    const bool c87 = Dc(g.c87, 424) || Dc(g.c87, 469);
    const bool c85 = Dc(g.c85, 407) && AUnSens(g.c85, 1511) &&
                     (ATrait(g.dd, 1066) || (ATrait(g.dd, 1064) && g.dd->DonneNombre() == 1));
    const bool c248 = g.c248 != nullptr && g.c248->UnFilsDroitSatisfaitCode(&EstAdjectifTrait2528SousFonction45);
    if (!c87 && !c85 && !ATrait(g.c137, 2528) && !c248) return Issue::Passe;
    PondereCandidat(85, g.ponderer);
    return g.Accepte(true, false, true);
}

Issue RegleA7(Groupe& g)
{
    SArbre* c = g.c41;
    if (!g.S(1664) || c == nullptr || !g.Tous(41, 110, 259, 238, 39)) return Issue::Passe;
    if (!c->FonctionsFilsParmi(nullptr, nullptr, false, 14) || !EstNombreJourDuMois(c)) return Issue::Passe;
    if (!(g.Td(1066) || g.Td(1068)) || g.nd != 1) return Issue::Passe;
    if (!EstEnFinOuSuiviDeVirgule(c)) PondereCandidat(70, g.ponderer);
    return g.Accepte(false, true, false, false, g.Td(1068));
}

Issue RegleA8(Groupe& g)
{
    if (!g.Td(1066) || !(g.T(546) || g.Q) || g.c248 == nullptr) return Issue::Passe;
    if (!DeClasse(g.c248, 624) && g.c248->DonneCategorie() != 454) return Issue::Passe;
    if (g.nd != 1 && (g.L(771) || g.L(1099) || g.L(1148) || g.L(338))) return Issue::Passe;
    if (g.c138 != nullptr &&
        !(g.nd == 2 && !NoyauEstLexie150Ou452(g.c138) && !EstCategorie(g.c138, 73) && !EstCategorie(g.c138, 75)))
        return Issue::Passe;
    return g.Accepte(false, true, false, false, true);
}

Issue RegleA9(Groupe& g)
{
    SArbre* e = g.c138;
    if (!g.Td(1066) || !(g.nd == 2 || !g.L(338)) || !(g.T(540) || g.Q) || e == nullptr) return Issue::Passe;
    if (!(EstLexie(e, lexie::dernier) || EstCategorie(e, 75) || (EstCategorie(e, 73) && EstLexie(e, lexie::premier)) ||
          (!g.L(338) && (EstLexie(e, 452) || EstLexie(e, lexie::prochain) || EstCategorie(e, 73)))))
        return Issue::Passe;
    if (g.C5() || (g.C8() && !g.L(696) && !g.A)) return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleA10(Groupe& g)
{
    if (!g.Td(1066) || g.c137 == nullptr || !NoyauEstLexie150Ou996OuParticipePasseLexie929(g.c137)) return Issue::Passe;
    if (!g.L(1063) && !(g.Droits(137, 238, 39, 27) && g.Gauches(110, 197, 259))) return Issue::Passe;
    if (g.T(1176) || g.S(1828) || g.T(545) || g.A) return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleA11(Groupe& g)
{
    if (!g.Td(1066)) return Issue::Passe;
    SArbre* c85 = g.c85;
    bool applique = EstLexie(g.c137, 1092) || EstLexie(g.c137, 981) || EstLexie(g.c137, lexie::venir) ||
                    (Dc(c85, 404) && EstLexie450Ou419SansFils23(c85)) || EstLexie450Ou419SansFils23(g.c38);
    if (!applique && DeClasse(c85, 637) && AUnSens(c85, 1511))
        applique = NoyauEstLexie451Ou420(c85->DonneFilsGaucheDeFonction(223));
    if (!applique && g.L(942) && DeClasse(c85, 636)) {
        SArbre* x = c85->DonneFilsDroitDeFonction(85);
        applique = Dc(x, 404) && EstLexie450Ou419SansFils23(x);
    }
    if (!applique) return Issue::Passe;
    if (g.T(547) || (g.L(942) && DeClasse(c85, 636)) || g.Q || (g.S(1664) && g.c100 != nullptr))
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleA12(Groupe& g)
{
    if (g.D1066(1) && g.S(1664) && g.d->EstImmediatementAvant(g.n) &&
        (EstLexie(g.c137, 1046) || EstLexie(g.c137, 718)) && g.n->EstFilsMarque(g.c137))
        return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleA13(Groupe& g)
{
    if ((g.Td(1066) || g.Td(1068)) && EstLexie(g.c138, 226) && (g.M2 || g.T(541)) && g.C8() && (g.nd == 1 || !g.L(338)))
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleA14(Groupe& g)
{
    if (!g.Td(1066) || !EstLexie(g.c137, 226) || !(g.T(544) || g.M)) return Issue::Passe;
    if (g.Tous(137, 110, 259, 238, 39)) return g.Accepte(false, true, false, false, true);
    if (g.A || !g.Gauches(110, 259) || !g.Droits(248, 43, 85, 137, 39, 27)) return Issue::Passe;
    const bool c248 = g.c248 == nullptr || Dc(g.c248, 454) || Dc(g.c248, 489) || Dc(g.c248, 491);
    const bool c85 = g.c85 == nullptr || DeClasse(g.c85, 636) || (Dc(g.c85, 405) && !AUnSens(g.c85, 1645));
    return c248 && c85 ? g.Accepte(false, true, false, false, true) : Issue::Passe;
}

Issue RegleA15(Groupe& g)
{
    if (g.Td(1066) && g.L(771) && g.Gauches(110, 259) && g.Droits(43, 39, 27) && g.c43 != nullptr)
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleA16(Groupe& g)
{
    if (!(g.Td(1066) || g.Td(1067)) || !g.Gauches(110, 259) || !g.C38s() || !(g.T(549) || g.M)) return Issue::Passe;
    if (g.ponderer && g.n->DonneCategorie() == 511 && g.Td(1066)) {
        const uint16_t genre = g.n->DonneGenre();
        if (((genre & 1) != 0 && MotAvantSatisfait<&MotEstAdjectifIndefiniMasculin>(g.n)) ||
            ((genre & 2) != 0 && MotAvantSatisfait<&MotEstAdjectifIndefiniFeminin>(g.n)))
            PondereCandidat(50, true);
    }
    return g.Accepte(false, true);
}

Issue RegleA17(Groupe& g)
{
    if (g.Td(1066) && Dc(g.c85, 405) && (g.T(550) || g.M || g.N) && g.Tous(85, 110, 259, 238, 39))
        return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleA18(Groupe& g)
{
    if (g.Td(1066) && g.c137 != nullptr && g.c137->SansFilsSignificatif(false) && g.T(550) &&
        g.Tous(137, 110, 259, 238, 39))
        return g.Accepte(false, true);
    return Issue::Passe;
}

// Fractions and estimates.
Issue RegleA19(Groupe& g)
{
    SArbre* c85 = g.c85;
    const bool fraction = g.fraction;
    if (!(fraction || g.T(1195)) || !DeClasse(c85, 636) || !AUnSens(c85, 1862) || !ComplementsDeQuantite8(c85))
        return Issue::Passe;
    if (g.dd == nullptr && !ATraitSemantique(c85, 1711)) return Issue::Passe;
    const bool suite =
        g.L(268) ? (g.Td(1064) || (g.Td(1066) && g.c138 != nullptr))
                 : g.Td(1066) &&
                       (g.c138 == nullptr || (fraction && (g.c138->EstOrdinal() || EstLexie(g.c138, lexie::dernier))));
    if (!suite) return Issue::Passe;
    SArbre* dd = g.dd;
    if (dd == nullptr) return g.Accepte(true, false);
    if (dd->DonneNombre() == 1 && (ATrait(dd, 1066) || ATrait(dd, 1072) || ATrait(dd, 1068))) {
        const bool t1066ou1068 = ATrait(dd, 1066) || ATrait(dd, 1068);
        bool admis = ATraitSemantique(c85, 1828) || (ATrait(c85, 538) && t1066ou1068) ||
                     (ATrait(c85, 537) && ATrait(dd, 1072)) || EstNomQuantiteTrait1176(c85);
        if (!admis && AQuantifieur197(c85))
            admis = c85->SansFilsDroit(false) ||
                    c85->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 41, fonction::pointDeComparaison, 27);
        if (!admis && EstLexie(c85, 942)) admis = DeClasse(c85->DonneFilsDroitDeFonction(85), 636);
        if (admis) return g.Accepte(true, false);
        if (ATraitSemantique(c85, 1511) && !ATrait(c85, 538) && !ATrait(c85, 537)) {
            PondereCandidat(85, g.ponderer);
            return g.Accepte(true, false);
        }
        return Issue::Passe;
    }
    if (ATrait(dd, 1072) && (ATrait(c85, 536) || EstNomQuantiteTrait1176(c85))) return g.Accepte(true, false);
    return Issue::Passe;
}

Issue RegleA20(Groupe& g)
{
    SArbre* c85 = g.c85;
    SArbre* dd = g.dd;
    if (!g.D1066(1) || !g.L(652) || !g.Gauches(110, 259) || c85 == nullptr || dd == nullptr) return Issue::Passe;
    if (!DeClasse(c85, 636) || !(ATrait(c85, 548) || EstNomDeMesureOuTrait1176(c85))) return Issue::Passe;
    if (!(ATrait(dd, 1066) || (ATrait(dd, 1064) && dd->DonneNombre() == 1) ||
          (EstLexie(dd, lexie::quelqueDeterminant) && !EstLexie(c85, lexie::an)) || EstLexie(dd, 961) ||
          dd->EstCardinalPluriel()))
        return Issue::Passe;
    return ComplementsDeQuantite8(c85) ? g.Accepte(true, false) : Issue::Passe;
}

// With the weighting clear, the head other than 696 with nothing after it
// hands over instead of taking the first flag.
Issue RegleA21(Groupe& g)
{
    if (g.c197 == nullptr || !g.D1066(2) || !g.t576 || g.L(338) || !g.Tous(197, 110, 259, 39)) return Issue::Passe;
    if (MotApresSatisfait<&MotEstPreposition6HorsSorte1a4OuCategorie126>(g.n)) {
        if (!g.L(696)) return Issue::Passe;
        PondereCandidat(85, g.ponderer);
        return g.Accepte(false, true);
    }
    if (g.L(696)) return g.Accepte(false, true);
    if (!g.ponderer) return Issue::Passe;
    PondereCandidat(85, true);
    return g.Accepte(true, false);
}

// The agreement class; its flags stay set when it hands over.
Issue ClasseAccordEtapes(Groupe& g)
{
    bool* f = g.f;
    SArbre* e = g.c138;
    // 1.
    if (e != nullptr) {
        const bool admis = EstLexie(e, lexie::autreAdjectif) || NoyauEstLexie150_996_452_226_873_746(e) ||
                           EstLexie(e, lexie::certainAdjectif) || EstLexie(e, 1064) || EstLexie(e, 1143) ||
                           (EstLexie(e, 885) && g.L(696)) || Dc(e, 73) || Dc(e, 75);
        if (!admis) return Issue::Passe;
        if (EstLexie(e, lexie::autreAdjectif)) f[1] = true;
    }
    bool ok = false;
    // 2.
    if (g.d1064s) {
        if (g.C38s() && (!g.L(407) || g.apres)) {
            ok = true;
            if (g.T(572) || g.L(338)) f[0] = true;
        }
        if (g.C5() && !g.N && !g.L(338) && !g.L(407)) ok = true;
        if (!g.N && !g.L(338)) {
            if (SArbre* c = g.c137) {
                if (g.L(842)) {
                    if (EstLexie(c, 619) && g.Tous(110, 137) && c->SansFilsSignificatif(false)) {
                        f[1] = true;
                        ok = true;
                    }
                } else if (EstLexie(c, 660)) {
                    f[0] = true;
                    ok = true;
                }
            } else if (ComplementDeFonction145EstLexie255Ou183(g.n)) {
                f[0] = true;
                ok = true;
            } else if (const bool mesure = ComplementIntroduitDeMesure(g.n);
                       mesure || ComplementDeFonction38Quantite(g.n)) {
                f[1] = true;
                if (mesure) f[0] = true;
                if (!g.A) ok = true;
            } else if (ComplementIntroduitPar335Cardinal(g.n)) {
                f[0] = true;
                f[1] = true;
                if (!g.L(747) && !g.L(842)) ok = true;
            } else if (Dc(g.c87, 420) && EstLexie(g.c87, lexie::venir) &&
                       g.c87->FonctionsFilsParmi(nullptr, nullptr, false, 224)) {
                f[1] = true;
                if (!g.A && !g.L(747) && !g.L(842)) ok = true;
            }
        }
        if (g.Tous(248, 110, 85, 138) && EstGroupe484Introduit1258(g.c248)) {
            f[4] = true;
            ok = true;
        }
    }
    // 3.
    if (g.Td(1077) || (EstCategorie(g.d, 6) && (EstLexie(e, 873) || EstLexie(e, 746))))
        if (ClasseAccordQuantite(g.n, &f[0], &f[1])) ok = true;
    // 4.
    if ((g.Td(1076) || ATrait(g.dl, 1076)) && !g.N && !g.L(407) && !g.A) {
        if (g.C38s()) {
            f[0] = true;
            ok = true;
        } else if (ComplementDeFonction38Quantite(g.n)) {
            f[1] = true;
            ok = true;
        } else if (ComplementIntroduitDeMesure(g.n)) {
            if (EstLexie(FilsGauche(g.c85, 223), lexie::par))
                f[0] = true;
            else
                f[1] = true;
            ok = true;
        } else if (ComplementDeFonction38Lexie611Ou573(g.n)) {
            f[0] = true;
            if (!g.L(338)) ok = true;
        }
    }
    // 5. A cardinal determiner, or the number 1 (a value without an exact
    // number is not 1).
    const bool un = Dc(g.d, 71) && g.d->DonneValeurNombre() == 1;
    if ((g.dCardinal || un) && !g.N && !g.L(338) && !g.L(747) && !g.L(842)) {
        if (g.C38s()) {
            f[0] = true;
            if (!g.L(407) || g.apres) return Issue::Accepte;
        } else if (ComplementDeFonction38Quantite(g.n) || ComplementIntroduitDeMesure(g.n) ||
                   ComplementIntroduitPar335Cardinal(g.n)) {
            f[1] = true;
            return Issue::Accepte;
        } else {
            bool premier = ComplementDeFonction38Lexie611Ou573(g.n) || ComplementDeFonction145EstLexie255Ou183(g.n) ||
                           ATrait(g.c137, 2152) || ATrait(g.c137, 2061);
            if (!premier) {
                SArbre* k = g.n->DonneFilsParmi(264, 266);
                SArbre* k264 = nullptr;
                premier = ATrait(k, 532) && Dc(k, 510) && k->FonctionsFilsParmi(&k264, nullptr, false, 264) &&
                          EstCategorie(k264, 196) && (EstCategorie(g.d, 69) || EstCategorie(g.d, 71));
            }
            if (!premier && g.n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 85, 124)) {
                SArbre* x = g.c85;
                premier = Dc(x, 250) ||
                          (Dc(x, 404) && EstLexie(x, 1133) && x->FonctionsFilsParmi(nullptr, nullptr, true, 227));
            }
            if (premier) {
                f[0] = true;
                return Issue::Accepte;
            }
            if (g.c137 != nullptr) {
                f[0] = true;
                if (EstLexie(g.c137, 660)) return Issue::Accepte;
            } else if (NoyauEstLexie726OuATrait1416AvecDeterminant583(g.n, g.d)) {
                SArbre* y = Dc(g.c85, 407) ? g.c85 : g.c137;
                if (y != nullptr && g.n->EstFilsMarque(y) && ATrait(y, 2033)) {
                    f[1] = true;
                    return Issue::Accepte;
                }
            }
        }
    }
    // 6.
    return ok ? Issue::Accepte : Issue::Passe;
}

Issue ClasseAccord(Groupe& g)
{
    if (!g.N && !g.Q && !g.t576) return Issue::Passe;
    const Issue issue = ClasseAccordEtapes(g);
    if (issue == Issue::Accepte && g.d1064s && g.L(757)) g.f[2] = true;
    return issue;
}

// -- The second series. --

Issue RegleB1(Groupe& g)
{
    if (g.c238 != nullptr && g.t576 && EstCategorie(g.d, 55) &&
        g.d->DonneFilsDroitDeFonction(fonction::partieDeLocution) != nullptr &&
        g.n->DonneFilsDroitDeFonction(fonction::correlatifComparatif) != nullptr)
        return g.Accepte(true, false);
    return Issue::Passe;
}

Issue RegleB2(Groupe& g)
{
    SArbre* c85 = g.c85;
    if (!Dc(c85, 405) || !g.libre) return Issue::Passe;
    if (!(NoyauATrait1419AvecDeterminant1064Ou1074(g.n) || NoyauATrait1421AvecDeterminant1064Singulier(g.n)))
        return Issue::Passe;
    if (!(ATrait(c85, 576) || EstNomQuantiteTrait1176(c85))) return Issue::Passe;
    if (ClasseAccordQuantite(c85, &g.f[0], &g.f[1])) return Issue::Accepte;
    SArbre* z = c85->DonneFilsDroitDeFonction(85);
    return z != nullptr && !g.L(338) && ComplementDeNomAdmis(g.n, z) ? Issue::Accepte : Issue::Passe;
}

Issue RegleB3(Groupe& g)
{
    if (g.c85 == nullptr || g.c238 != nullptr || !(g.M || g.N || g.T(577))) return Issue::Passe;
    if (!g.Td(1064) && !(!g.A && (g.Td(1075) || ATrait(g.dl, 1075) || g.dCardinal))) return Issue::Passe;
    if (g.c85 == nullptr || !ComplementDeNomAdmis(g.n, g.c85) || !g.C5() || g.c238 != nullptr) return Issue::Passe;
    return g.Accepte(true, true, !EstLexie(g.c138, 1064));
}

Issue RegleB4(Groupe& g)
{
    if (g.apres && g.libre && Dc(g.c85, 405) && (g.Q || g.T(578)) &&
        DeterminantSingulierAvecComplement405Lexie338(g.n, g.d, g.c85))
        return g.Accepte(true, false);
    return Issue::Passe;
}

Issue RegleB5(Groupe& g)
{
    if (g.d1064s && EstLexie(g.c138, 463) && (g.T(571) || g.M) && (g.C8() || g.C5()) && g.libre)
        return g.Accepte(false, true, true);
    return Issue::Passe;
}

Issue RegleB6(Groupe& g)
{
    if ((g.Td(1064) || (g.dCardinal && g.apres)) && EstLexie(g.c138, 475) && (g.T(572) || g.Q) && (g.C5() || g.C8()) &&
        g.libre)
        return g.Accepte(true, g.d1064s);
    return Issue::Passe;
}

Issue RegleB7(Groupe& g)
{
    const bool cardinal = g.dCardinal;
    if (g.c138 == nullptr || !g.apres || !g.libre) return Issue::Passe;
    if (!(g.Td(1064) || cardinal || EstCategorie(g.d, 6)) || !(g.M2 || g.T(575)) || !ATrait(g.c138, 1001))
        return Issue::Passe;
    if (!(g.C38s() || ((g.C8() || g.C5()) && !g.L(768))) || !g.apres || !g.libre) return Issue::Passe;
    return g.Accepte(true, false, !cardinal);
}

Issue RegleB8(Groupe& g)
{
    SArbre* e = g.c138;
    if (!g.d1064s || e == nullptr) return Issue::Passe;
    const bool c8 = g.C8();
    if (!((!g.L(338) && !g.L(768) && g.c41 != nullptr) || (!EstLexie(e, 1013) && !c8))) return Issue::Passe;
    if (!(EstLexie(e, lexie::certainAdjectif) || (EstLexie(e, 1013) && g.apres))) return Issue::Passe;
    if (!(g.T(573) || g.Q || (g.A && g.Droits(85, 41, 27))) || !(c8 || g.C5()) || !g.libre) return Issue::Passe;
    return g.Accepte(false, true, true);
}

Issue RegleB9(Groupe& g)
{
    if (g.d1064s && g.C38() && EstLexie(g.c137, lexie::prochain) && (g.T(580) || g.Q) && g.libre)
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleB10(Groupe& g)
{
    if (!(g.d1064s || g.dCardinal)) return Issue::Passe;
    if (!g.C38() && !(g.Tous(248, 110, 137, 138) && EstGroupe484Introduit1258(g.c248))) return Issue::Passe;
    if (g.L137 && (g.T(579) || g.Q) && g.apres && g.libre) return g.Accepte(true, false);
    return Issue::Passe;
}

Issue RegleB11(Groupe& g)
{
    if (!g.d1064p || !(g.M2 || g.T(533))) return Issue::Passe;
    if (g.n->SansFilsDroit(false) || (!g.L(696) && g.C38() && (g.c137 == nullptr || (g.L137 && g.apres)) && g.libre))
        return g.Accepte(true, g.c137 == nullptr);
    return Issue::Passe;
}

Issue RegleB12(Groupe& g)
{
    if (g.Td(1068) && g.nd == 1 && (g.T(529) || g.Q || g.N) && (g.C38s() || NoyauEstLexie150Ou996(g.c137)))
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleB13(Groupe& g)
{
    if (!g.Td(1068)) return Issue::Passe;
    bool applique = false;
    if (g.c204 != nullptr) {
        applique = EstLexie(g.c204, 520) || (EstLexie(g.c204, 207) && !g.L(338));
    } else if (EstLexie(g.c138, lexie::dernier) || EstLexie(g.c138, lexie::prochain)) {
        applique = g.A ? g.n->SansFilsDroit(false) : g.C8();
    }
    if (!applique && g.c204 == nullptr) applique = EstLexie(g.c137, lexie::dernier);
    if (!applique) applique = (g.d->DonneNombre() & 1) != 0 && g.L(757) && g.n->SansFilsSignificatif(true);
    if (!applique) return Issue::Passe;
    if ((g.L(942) && DeClasse(g.c85, 636)) || g.Q || g.T(530) || (g.L(407) && g.c197 != nullptr) ||
        (g.L(726) && g.c138 != nullptr))
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleB14(Groupe& g)
{
    if (g.Td(1068) && g.nd == 1 && EstLexie(g.c137, 226) && g.C38() && (g.T(531) || g.Q) && g.c238 == nullptr)
        return g.Accepte(false, true, false, false, true);
    return Issue::Passe;
}

Issue RegleB15(Groupe& g)
{
    if (!(g.Q || g.N || g.T(532))) return Issue::Passe;
    const bool lexie510 = g.Ld(510);
    const bool applique = (lexie510 && (g.C8() || g.C5())) ||
                          (g.Td(1066) && EstLexie(g.c138, lexie::autreAdjectif) &&
                           ((g.nd == 1 && !NoyauATrait1082(g.n) && !g.A) || (g.nd == 2 && (g.C8() || g.C5()))));
    return applique ? g.Accepte(false, true, !lexie510) : Issue::Passe;
}

Issue RegleB16(Groupe& g)
{
    if (g.Td(1073) && (g.T(535) || g.Q) && (!g.L(696) || g.n->SansFilsDroit(false)) &&
        (g.c138 == nullptr || EstLexie(g.c138, lexie::autreAdjectif)) && (g.C8() || g.C5()) && g.apres && g.libre)
        return g.Accepte(false, true, true);
    return Issue::Passe;
}

Issue RegleB17(Groupe& g)
{
    if (g.libre && (g.c138 == nullptr || EstLexie(g.c138, lexie::autreAdjectif)) && g.Ld(858) && (g.Q || g.T(551)) &&
        (g.C8() || g.C5()))
        return g.Accepte(false, true, true);
    return Issue::Passe;
}

Issue RegleB18(Groupe& g)
{
    if (g.libre && (g.S(1664) || g.S(1828) || g.T(553)) && EstCategorie(g.d, 62) && ComplementDeQuantite85Admis(g.n))
        return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleB19(Groupe& g)
{
    if (!g.Td(1066) || !(g.nd == 1 || (PermetReglesNiveau1Strict() && g.L(338)))) return Issue::Passe;
    if (!(g.T(568) || g.Q || g.S(1828) || (g.L(942) && DeClasse(g.c85, 636)))) return Issue::Passe;
    const bool complement = g.c234 != nullptr ? ComplementDeQuantite85Admis(g.n) : !g.L(338) && g.L137 && g.apres;
    if (!complement || !g.libre) return Issue::Passe;
    if (g.L(1156)) PondereCandidat(75, g.ponderer);
    return g.Accepte(true, g.c234 != nullptr);
}

Issue RegleB20(Groupe& g)
{
    if (!g.Td(1066) || g.c234 == nullptr || g.c238 != nullptr) return Issue::Passe;
    if (!(g.N || g.Q || g.T(556) || g.S(1711))) return Issue::Passe;
    if (g.c197 != nullptr &&
        !(!g.N && !g.S(1711) && (g.c248 == nullptr || !(DeClasse(g.c248, 624) || Dc(g.c248, 454)))))
        return Issue::Passe;
    if (g.C5() || (g.c85 == nullptr && g.c137 == nullptr) || g.C8()) return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleB21(Groupe& g)
{
    if (g.d1064s && g.c234 != nullptr && (g.T(570) || g.Q) && g.C8() && g.apres && g.libre)
        return g.Accepte(true, false);
    return Issue::Passe;
}

Issue RegleB22(Groupe& g)
{
    if (!g.Td(1068) || g.nd != 1 || g.c234 == nullptr || !g.C6()) return Issue::Passe;
    if (g.c204 != nullptr && !EstLexie(g.c204, 207)) return Issue::Passe;
    if (!(g.T(557) || g.Q || (g.L(942) && (g.c85 == nullptr || DeClasse(g.c85, 636)))) || !g.libre) return Issue::Passe;
    return g.Accepte(true, false, false, false, true);
}

Issue RegleB23(Groupe& g)
{
    if (g.Td(1068) && g.nd == 2 && g.c234 != nullptr && (g.Q || g.T(555)) && (g.C6() || g.C5()) && g.c238 == nullptr)
        return g.Accepte(true, true, false, false, true);
    return Issue::Passe;
}

Issue RegleB24(Groupe& g)
{
    if (!g.Td(1072) || !(g.nd == 1 || (g.nd == 2 && g.apres))) return Issue::Passe;
    const bool mot942 = g.L(942);
    if (!(g.T(569) || g.Q || (mot942 && DeClasse(g.c85, 636)))) return Issue::Passe;
    if (!((g.c234 != nullptr && g.C8()) || ((g.C38() || mot942) && g.L137 && g.apres)) || !g.libre) return Issue::Passe;
    return g.Accepte(true, false);
}

Issue RegleB25(Groupe& g)
{
    if (g.D1066(1) && g.L(797) && ComplementDePronomIndefiniQuantifie(g.n)) return g.Accepte(false, true);
    return Issue::Passe;
}

Issue RegleB26(Groupe& g)
{
    return EstLexie565AvecQuantifieur197Accorde(g.n) ? g.Accepte(false, true) : Issue::Passe;
}

Issue RegleB27(Groupe& g)
{
    if (!(g.A || g.L(1148) || (g.n->EstCardinalPluriel() && EstNombreJourDuMois(g.n) && g.c106 == nullptr)))
        return Issue::Passe;
    if (!((g.Td(1066) && (g.nd == 1 || g.c234 != nullptr)) || ((g.Td(1064) || g.Td(1068)) && g.nd == 1)))
        return Issue::Passe;
    SArbre* x = g.c85 != nullptr ? g.c85 : g.c44;
    if (g.c238 != nullptr || !Dc(x, 391) || !ATrait(x, 1175) ||
        !ATrait(x->DonneFilsGaucheDeFonction(fonction::determinant), 1066) || !x->SansFilsDroit(false))
        return Issue::Passe;
    const bool t1064 = g.Td(1064);
    return g.Accepte(false, true, t1064, false, !t1064 && g.Td(1068));
}

Issue RegleB28(Groupe& g)
{
    if (g.Td(1079) && (g.T(534) || g.Q) && (g.C8() || g.C5()) && g.apres && g.libre)
        return g.Accepte(false, true, true);
    return Issue::Passe;
}

Issue RegleB29(Groupe& g)
{
    if (g.apres && (g.M || g.T(554)) && g.Ld(1113) && g.C8()) return g.Accepte(false, true, true, false, true);
    return Issue::Passe;
}

Issue RegleB30(Groupe& g)
{
    if (g.apres && g.libre && (g.Ld(432) || g.Ld(931)) && (g.M || g.T(528)) && (g.C8() || g.C5()))
        return g.Accepte(false, true);
    return Issue::Refuse;
}

using Regle = Issue (*)(Groupe&);

constexpr Regle kReglesAvecDeterminant[] = {
    RegleA1,  RegleA2,  RegleA3,  RegleA4,  RegleA5,  RegleA6,  RegleA7,  RegleA8,  RegleA9,  RegleA10, RegleA11,
    RegleA12, RegleA13, RegleA14, RegleA15, RegleA16, RegleA17, RegleA18, RegleA19, RegleA20, RegleA21, ClasseAccord,
    RegleB1,  RegleB2,  RegleB3,  RegleB4,  RegleB5,  RegleB6,  RegleB7,  RegleB8,  RegleB9,  RegleB10, RegleB11,
    RegleB12, RegleB13, RegleB14, RegleB15, RegleB16, RegleB17, RegleB18, RegleB19, RegleB20, RegleB21, RegleB22,
    RegleB23, RegleB24, RegleB25, RegleB26, RegleB27, RegleB28, RegleB29, RegleB30,
};

// r: a month head quantified on its left with a day complement, or with a
// complement of lexeme 410 determined by one whose epithet is one of the
// fixed lexemes.
bool Mois(SArbre* n, const Mot* w, SArbre* c41, SArbre* c85)
{
    if (!w->ATraitSemantique(1711)) return false;
    if (n->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr &&
        n->DonneFilsGaucheDeFonction(fonction::jourDuMois) == nullptr)
        return false;
    if (c41 != nullptr) return true;
    if (!EstLexie(c85, 410) || c85->DonneCategorie() != 407 || !SansMarques18F00000(c85)) return false;
    if (!c85->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 227, 137)) return false;
    if (!NoyauATrait1066EtNombre(c85->DonneFilsGaucheDeFonction(fonction::determinant), 1)) return false;
    SArbre* e = c85->DonneFilsDroitDeFonction(137);
    return e != nullptr && e->SansFilsSignificatif(false) && NoyauEstLexie536_640_226_981(e);
}

}  // namespace

bool AnalyseGroupeQuantite(SArbre* n, bool apres, bool ponderer, bool sorties[5])
{
    ELVORIN_CONTRAT(sorties != nullptr);
    if (n == nullptr || n->DonneNoyau() == nullptr || sorties == nullptr) return false;
    const Mot* w = n->DonneNoyau();
    // 1. The entry gate.
    // A measure word (the reading's computed value 32, memoised), trait 1166
    // or a fraction.
    const bool fraction = NoyauATrait1166OuEstFraction(n);
    if (!MotEstDeMesure(w) && !fraction) return false;
    sorties[2] = sorties[3] = sorties[4] = false;
    // 2.
    const uint16_t categorie = n->DonneCategorie();
    if (categorie == 386 || categorie == 344) {
        sorties[0] = false;
        sorties[1] = true;
        return true;
    }
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    if (d != nullptr && d->DonneNoyau() == nullptr) d = nullptr;
    // 3.
    if (d != nullptr && w->EstCategorie(91, false)) {
        sorties[0] = false;
        sorties[1] = true;
        return true;
    }
    if (d == nullptr) {
        const bool exempte = w->ATrait(1127) || categorie != 45 || w->EstLexie(422) || w->EstLexie(453) ||
                             NoyauEstLexie565OuEquivalent(n);
        if (!exempte && !w->ATrait(1176)) return false;
    } else if ((n->EstCardinalPluriel() || NoyauATrait1082(n)) && (d->DonneGenre() & 1) == 0) {
        return false;
    }
    Groupe g{};
    g.n = n;
    g.w = w;
    g.apres = apres;
    g.ponderer = ponderer;
    g.f = sorties;
    g.d = d;
    g.s1664 = w->ATraitSemantique(1664);
    g.s1711 = w->ATraitSemantique(1711);
    g.s1828 = w->ATraitSemantique(1828);
    g.c39 = n->DonneFilsDroitDeFonction(39);
    g.c248 = n->DonneFilsDroitDeFonction(248);
    // 4.
    if (g.c39 != nullptr) {
        if (!NoyauEstLexie825Ou832(g.c39) && !EstCategorie(g.c39, 90) &&
            (!NoyauEstLexie726OuATrait1416(g.c39) || !g.c39->ADeterminant()))
            return false;
        if (g.c248 != nullptr) return false;
    }
    // 5.
    if (categorie == 429 && (d == nullptr || !d->EstCardinalPluriel() || NoyauEstLexie726OuATrait1416(n))) return false;
    g.c38 = n->DonneFilsDroitDeFonction(38);
    g.c41 = n->DonneFilsDroitDeFonction(41);
    g.c43 = n->DonneFilsDroitDeFonction(43);
    g.c44 = n->DonneFilsDroitDeFonction(44);
    g.c85 = n->DonneFilsDroitDeFonction(85);
    g.c87 = n->DonneFilsDroitDeFonction(87);
    g.c100 = n->DonneFilsDroitDeFonction(100);
    g.c101 = n->DonneFilsDroitDeFonction(101);
    g.c106 = n->DonneFilsDroitDeFonction(106);
    g.c108 = n->DonneFilsDroitDeFonction(108);
    g.c137 = n->DonneFilsDroitDeFonction(137);
    g.c204 = n->DonneFilsDroitDeFonction(204);
    g.c238 = n->DonneFilsDroitDeFonction(fonction::pointDeComparaison);
    g.c138 = n->DonneFilsGaucheDeFonction(138);
    g.c197 = n->DonneFilsGaucheDeFonction(fonction::quantifieur);
    g.c234 = n->DonneFilsGaucheDeFonction(234);
    g.dd = FilsGauche(g.c85, fonction::determinant);
    if (g.dd != nullptr && g.dd->DonneNoyau() == nullptr) g.dd = nullptr;
    g.dl = FilsGauche(d, 120);
    // 6.
    g.r = Mois(n, w, g.c41, g.c85);
    // 7.
    if (g.c137 != nullptr && !ComplementAdmisApresQuantite(n, g.c137)) return false;
    if (g.c248 != nullptr && d == nullptr && EstCategorieArbre489a493(g.c248)) return false;
    // 8.
    sorties[0] = sorties[1] = false;
    if (ponderer && VerifieDeterminantNumeral(n, true, true) && (g.c85 == nullptr || !ComplementsDeQuantite8(g.c85)))
        PondereCandidat(30, true);
    // AQuantifieur197, EstNomDeMesure, EstNomDeMesureOuTrait1176 and
    // EstNomQuantiteTrait1176 on the senses read once.
    const bool t1176 = w->ATrait(1176);
    const bool mesure1828 = g.s1828 && g.c41 == nullptr;
    g.A = g.s1711 && (g.c197 != nullptr || n->DonneFilsGaucheDeFonction(fonction::jourDuMois) != nullptr) &&
          g.c41 == nullptr;
    g.M = g.A || g.s1664 || mesure1828;
    g.M2 = g.s1664 || mesure1828 || t1176;
    g.Q = g.M || t1176;
    g.N = EstQuantiteNumerique(n);
    g.libre = g.c39 == nullptr && g.c238 == nullptr;
    g.fraction = fraction;
    g.t576 = w->ATrait(576);
    g.L137 = EstLexie(g.c137, 640) || EstLexie(g.c137, 536);
    // 9.
    if (d == nullptr) return SansDeterminant(g) == Issue::Accepte;
    // 10.
    g.nd = d->DonneNombre();
    g.LisDeterminant();
    // EstDeterminantATrait1064Singulier, EstDeterminantATrait1064EtNombre
    // with 2.
    const bool d53 = d->DonneCategorie() == 53 && g.Td(1064);
    g.d1064s = d53 && g.nd == 1;
    g.d1064p = d53 && g.nd == 2;
    if (g.c197 != nullptr && g.d1064p) return false;
    for (Regle regle : kReglesAvecDeterminant) {
        const Issue issue = regle(g);
        if (issue != Issue::Passe) return issue == Issue::Accepte;
    }
    return false;
}

void InstalleAnalyseQuantite()
{
    InstalleAnalyseGroupeDeQuantite(&AnalyseGroupeQuantite);
}
