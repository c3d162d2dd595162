#include "engine/lexicon/CoocNoeud.h"

#include <initializer_list>
#include <optional>

#include "engine/lexicon/CodesCompatibles.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/lexicon/TablesCooc.h"

const uint16_t TableFonctionsRelations[16] = {270, 74, 45, 77, 78, 263, 52, 93, 271, 46, 76, 262, 52, 52, 56, 0};

namespace {

// Whether v is one of the listed values; the compiler turns the list into
// range and bit tests.
template <int... Valeurs>
bool Parmi(int v)
{
    return ((v == Valeurs) || ...);
}

bool Entre(int v, int a, int b)
{
    return v >= a && v <= b;
}

thread_local uint64_t tNbCodesRefusesParServices = 0;
// The writes the code tests made on the calling thread (weights, analyser
// flags, node marks, and the rule services' tests, which may weigh): a walk
// that made none wrote nothing but its stop byte.
thread_local uint64_t tNbEcrituresTests = 0;

// One test of a code on N: the services, the nodes and the notation of the
// condition codes gathered so that each test reads as its rule.
class TestCode {
public:
    TestCode(ServicesArbre& a, ServicesMots& m, ServicesReglesArbre& r, int mode, int rel, SArbre* n, SArbre* o,
             uint8_t* arret)
        : a(a), m(m), r(r), mode(mode), rel(rel), n(n), o(o), arret(arret), cat(a.DonneCategorie(n))
    {}

    bool Teste(uint16_t code, bool contournement);

    // Mode 0 under a relation other than 0 (Teste is then General): whether
    // the code-independent refusals refuse, which makes every code of a
    // list false, the stop byte the only thing written.
    bool FiltreRefuse()
    {
        if (monFiltre == Filtre::Inconnu) monFiltre = CalculeFiltre();
        return monFiltre != Filtre::Passe;
    }
    // Mode 0 under a relation other than 0, the filter passed: whether the
    // test of `code` answers false reading only the relation, N's category
    // and its classes, writing nothing (no weight, flag, mark nor stop), or
    // from a test of the rule services that they refuse whatever it is
    // asked (ServicesReglesArbre::RefuseToujours). False when the test may
    // read or write anything else: it then runs.
    bool RefuseSansEffet(uint16_t code);

private:
    bool Stop(bool resultat)
    {
        if (arret != nullptr) *arret = 1;
        return resultat;
    }
    bool Poids(int w)
    {
        ++tNbEcrituresTests;
        r.PondereCandidat(w);
        return true;
    }
    void Drapeau(uint32_t d)
    {
        ++tNbEcrituresTests;
        a.AjouteDrapeauAnalyseur(d);
    }
    void MetsMarque(SArbre* x, uint32_t d)
    {
        ++tNbEcrituresTests;
        a.MetsDrapeau(x, d);
    }
    bool Classe(int k) const { return r.EstCategorieDeClasse(cat, k); }
    bool Lex(const SArbre* x, int k) const { return x != nullptr && m.EstLexie(a.DonneNoyau(x), k); }
    bool Trait(const SArbre* x, int t) const { return x != nullptr && m.ATrait(a.DonneNoyau(x), t); }
    bool Marque(const SArbre* x, uint32_t d) const { return x != nullptr && a.ADrapeau(x, d); }
    // A test of the rule services: it may weigh the candidate (the
    // quantity-group analysis does), so it counts as a write unless the
    // services refuse it whatever it is asked.
    bool T(TestArbre t, SArbre* x, SArbre* y = nullptr, int arg = 0) const
    {
        if (x == nullptr) return false;
        if (!r.RefuseToujours(t)) ++tNbEcrituresTests;
        return r.Teste(t, x, y, arg);
    }
    int Modes(const SArbre* x) const { return x != nullptr ? a.DonneModes(x) : 0; }
    int CatMot(const SArbre* x) const { return x != nullptr ? m.DonneCategorie(a.DonneNoyau(x)) : -1; }
    bool Verbal(const SArbre* x) const { return x != nullptr && a.EstVerbe(x); }
    bool Precede(const SArbre* x, const SArbre* y) const { return x != nullptr && y != nullptr && a.Precede(x, y); }
    bool IntroducteurLexie(int k) const
    {
        SArbre* i = a.DonneFilsGaucheDeFonction(n, 223);
        return i != nullptr && Lex(i, k);
    }

    // The refusals of modes 0 and 1 that hold whatever the code.
    enum class Filtre : uint8_t { Inconnu, Passe, Refuse, RefuseEtArrete };
    Filtre CalculeFiltre() const;

    bool Preambule(uint16_t code, bool contournement, bool& resultat);
    bool Sujet(uint16_t code);
    bool General(uint16_t code);
    bool Code2525();
    bool Code2526();
    bool Code2535();
    bool Code2569();
    bool Code2604();
    bool Code2612();
    bool Code2613();
    bool Code2616();
    bool Code2619();
    bool Code2627();
    bool Code2537() const;

    ServicesArbre& a;
    ServicesMots& m;
    ServicesReglesArbre& r;
    int mode;
    int rel;
    SArbre* n;
    SArbre* o;
    uint8_t* arret;
    int cat;
    // Classe for the classes RefuseSansEffet names, each asked once per
    // context: N's category is fixed for the context and the class table
    // is installed before any analysis.
    bool ClasseLue(int k);
    // The rule services' RefuseToujours, counted when it refuses; the
    // second for every test of the list, counted once when all refuse.
    bool RefuseParServices(TestArbre test);
    bool RefusentParServices(std::initializer_list<TestArbre> tests);
    uint8_t mesClassesLues = 0;
    uint8_t mesClassesTenues = 0;
    // The filter's answer, read once per test context (one list walk) the
    // first time a code reaches it. It reads the mode, the relation and
    // N's category (all fixed for the context), and N's head word's
    // analysis flag 4 and lexeme. The tests a walk runs between two codes
    // write only the candidate (weight factor, analyser flags), node marks
    // (MetsDrapeau) and the stop byte: the flag is the word's own, set
    // only by the lexical stage, and N's head word and its reading are
    // replaced by no test. So the kept answer is the one the filter would
    // give again.
    Filtre monFiltre = Filtre::Inconnu;
};

bool AFilsDroit125(const SArbre* fils)
{
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    return r != nullptr && r->Teste(TestArbre::AFilsDroit125, const_cast<SArbre*>(fils), nullptr, 0);
}

bool MotCategorie74(const SArbre* x)
{
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    return a != nullptr && m != nullptr && m->DonneCategorie(a->DonneNoyau(x)) == 74;
}

// Returns true when the preamble decided (result in `resultat`).
bool TestCode::Preambule(uint16_t code, bool contournement, bool& resultat)
{
    if (mode == 0 && rel == 0) {
        if (Lex(n, 200) && Marque(n, 0x10) && !Parmi<0, 2622, 2626, 2627>(code)) {
            resultat = false;
            return true;
        }
        if (a.UnFilsSatisfait(n, &AFilsDroit125) ||
            (Verbal(o) && T(TestArbre::VerbeLexie741AvecFils52Lexie272Ou301, o, nullptr, 0))) {
            resultat = false;
            return true;
        }
    }
    if (!contournement && mode >= 1 && mode <= 3 && code == 2616 && o != nullptr &&
        a.DonneDebut(o) >= a.DonneDebut(n) && a.DonneFin(o) <= a.DonneFin(n)) {
        resultat = true;
        return true;
    }
    return false;
}

bool TestCode::Sujet(uint16_t code)
{
    if (Classe(633) || Classe(642)) return true;
    if (Entre(cat, 0, 116)) return Entre(cat, 112, 114) ? Stop(true) : false;
    if (Parmi<117, 118, 127, 128, 141, 142, 144, 360, 369, 380, 461>(cat)) return Stop(true);
    if (Entre(cat, 119, 126)) return cat == 122 ? Stop(true) : false;
    if (Entre(cat, 129, 140)) return Entre(cat, 130, 133) ? Stop(true) : false;
    if (Entre(cat, 304, 306) || Entre(cat, 308, 359)) return cat == 356 ? Stop(true) : false;
    if (Entre(cat, 370, 379)) return (cat == 374 || cat == 375) ? Stop(true) : false;
    if (Entre(cat, 425, 460)) return (cat == 457 || cat == 458) ? Stop(true) : false;
    if (Parmi<303, 307, 512, 514>(cat)) return mode != 0 && (Modes(o) & 0x38) != 0;
    if (!Parmi<151, 424, 469>(cat)) return false;

    const bool modesFinis = mode != 0 && (Modes(n) & 0x38) != 0 && (Modes(o) & 0x38) != 0;
    if (code == 2616) return modesFinis;
    if (cat != 469 && Modes(n) != 16 && !modesFinis) return false;
    if (mode != 0) return true;
    if (Lex(o, 189)) return Poids(a.TesteNoeud93(o, 8) ? 85 : 80);
    Mot* motN = a.DonneNoyau(n);
    Poids(Modes(n) == 16 && m.AValeurUnAQuatre(motN) ? 50 : 75);
    if (Modes(n) == 16 && !a.EstFormeComposee(n) && a.TestePosition(n, 0) && o != nullptr &&
        a.TestePositionAutre(o, 0)) {
        if (Mot* nom = m.DonneAutreLecture(a.DonneNoyau(o), 45)) return !m.ACooccurrenceAvec(motN, nom, 1);
    }
    return true;
}

bool TestCode::Code2525()
{
    if (Lex(o, 185) && rel == 7) {
        if (a.EstFormeComposee(o) && Verbal(n)) {
            Mot* motN = a.DonneNoyau(n);
            if (m.ALexieVerbeMarquee(motN) && Trait(n, 2681) && mode == 0) {
                if (SArbre* c = a.DonneFilsDeFonction(n, 74)) {
                    if (m.AValeurUnAQuatre(motN) && Precede(n, c)) return false;
                } else {
                    if (m.AValeurUnAQuatre(motN)) return false;
                    Poids(85);
                }
            }
        } else {
            if (mode == 3) return false;
            SArbre* sujet = a.DonneFilsDeFonction(o, 270);
            if (sujet == nullptr ||
                !(T(TestArbre::NoyauEstLexie115Ou118Ou119, sujet) || (Verbal(sujet) && Modes(sujet) == 16)))
                return false;
        }
    }
    if (cat == 151 || ((cat == 424 || cat == 465) && rel == 0))
        return Modes(n) == 16 && !T(TestArbre::TesteComposeAccorde, n) &&
               !T(TestArbre::TesteNoeudAvecPoidsGarde, n, nullptr, 0);
    if (cat == 428) return true;
    if (cat == 150 && rel == 7) return !Lex(o, 185);
    return false;
}

bool TestCode::Code2526()
{
    if (cat == 150 && rel == 7) return true;
    if ((cat == 151 && Modes(n) == 16) || cat == 428) {
        if (a.DonneAuxiliaire(n) == nullptr && !Lex(n, 185) && !T(TestArbre::NoyauEstLexie154Ou285, n)) return false;
        return !T(TestArbre::TesteComposeAccorde, n) && !T(TestArbre::TesteNoeudAvecPoidsGarde, n, nullptr, 0);
    }
    return false;
}

bool TestCode::Code2535()
{
    if (cat == 90 || cat == 126) return true;
    if (Classe(637)) return Trait(n, 1114) || T(TestArbre::TesteNoeudCategories328_391_437, n);
    if (cat == 35) return m.ATraitSemantique(a.DonneNoyau(n), 1862, 0) || Trait(n, 1017);
    if (cat == 380) return Trait(n, 1114);
    if (cat == 511) {
        SArbre* q = o != nullptr ? r.DonneNoeudQuantifie(o, n) : nullptr;
        return T(TestArbre::AnalyseGroupeDeQuantite, n, q, 1);
    }
    return false;
}

bool TestCode::Code2569()
{
    if (Classe(636) || Parmi<408, 409, 137, 138, 146, 414, 416, 418, 419, 432>(cat)) return true;
    if (cat == 404 || cat == 430) return m.ATraitSemantique(a.DonneNoyau(n), 1677, 0);
    if (cat == 405) {
        // Any sense: argument 1.
        if (!m.ATraitSemantique(a.DonneNoyau(n), 1511, 1)) return false;
        if (a.DonneFilsGaucheDeFonction(n, 138) != nullptr || a.DonneFilsDroitDeFonction(n, 137) != nullptr ||
            a.DonneFilsDroitDeFonction(n, 85) != nullptr || a.DonneFilsDroitDeFonction(n, 248) != nullptr)
            return Poids(75);
        return false;
    }
    if (Parmi<437, 440, 441, 459, 460>(cat)) {
        SArbre* i = a.DonneIntroducteur(n);
        return Lex(i, 599) || Lex(i, 414);
    }
    if (cat == 453) return a.PremierNoeudSatisfait(n, &MotCategorie74);
    return false;
}

bool TestCode::Code2604()
{
    if (cat == 424 || cat == 431)
        return a.DonneAuxiliaire(n) != nullptr || Lex(n, 185) || T(TestArbre::NoyauEstLexie154Ou285, n);
    return cat == 146 && rel == 7;
}

bool TestCode::Code2612()
{
    if (cat != 45) return false;
    const Mot* motN = a.DonneNoyau(n);
    const Mot* motO = o != nullptr ? a.DonneNoyau(o) : nullptr;
    if (m.TesteDansAnalex(motN, 131) || Lex(n, 271) || Trait(n, 1128)) return false;
    if (Lex(o, 1036) && Lex(n, 128) && (rel == 9 || rel == 1)) return false;
    const bool p = Precede(o, n);
    if (rel == 1 && p && motO != nullptr && m.ACooccurrenceAvec(motO, motN, 1)) return false;
    if (!((rel == 1 || rel != 8) && !T(TestArbre::NoyauEstLexie189Ou1027, o) && !Lex(o, 185))) {
        if (p && motO != nullptr && m.ACooccurrenceAvec(motO, motN, 8)) return false;
    }
    if ((rel != 2 && !Lex(o, 185)) || !p) return true;
    if ((!Lex(n, 268) && !Lex(n, 923)) || !Lex(o, 185)) return motO == nullptr || !m.ACooccurrenceAvec(motO, motN, 2);
    return true;
}

bool TestCode::Code2613()
{
    if (Lex(o, 929) && rel == 2 &&
        (a.DonneFilsDeFonction(o, 74) != nullptr || a.DonneFilsDroitDeFonction(o, 52) != nullptr)) {
        if (cat == 208) return true;
        if (cat == 51) return (Lex(n, 1064) && a.TesteNoeud93(n, 152)) ? true : Poids(75);
        return false;
    }
    if (Classe(632) && !Trait(n, 1004)) return true;
    if (cat == 126) return true;
    if ((rel == 2 || rel == 9) && Parmi<366, 367, 123, 354, 355, 358, 41, 286>(cat)) return true;
    if ((rel == 2 || rel == 9) && cat == 45 && Trait(n, 372) && !Lex(a.DonneFilsGaucheDeFonction(n, 138), 515))
        return true;
    if (rel == 2 && Parmi<65, 60, 66>(cat)) return true;
    return false;
}

bool TestCode::Code2616()
{
    const int catMot = CatMot(n);
    if (cat == 373 || Classe(633)) {
        if (catMot == 456 && rel == 9) return false;
        if (catMot == 456 && mode == 0) return Poids(80);
        return true;
    }
    const bool h = rel == 1 || rel == 2;
    const bool e = rel == 8;
    if (Classe(642) || Parmi<112, 131, 132, 133>(catMot)) return h || e;
    if (catMot == 64) return rel == 1 || rel == 8;
    if (cat == 113) return rel == 1 && Marque(o, 0x02) && (mode == 2 || mode == 3);
    switch (cat) {
        case 41: return rel == 14 && (Lex(n, 525) || m.ATraitSemantique(a.DonneNoyau(n), 1703, 1));
        case 45: return Lex(n, 558) && rel == 1;
        case 108:
            Stop(true);
            if (Lex(n, 321)) return rel == 1;
            return rel == 1 || (rel == 2 && T(TestArbre::SujetOuImperatifAccepte, o, n));
        case 116: Stop(true); return rel == 1 || rel == 8 || rel == 2;
        case 357: return rel == 2;
        case 121:
        case 146:
        case 371: return true;
        case 427: return Stop(true);
        case 125: Stop(true); return h || (rel == 8 && a.DonneCategorieAnalyseur() != 462);
        case 126: Stop(true); return rel != 0;
        case 127:
        case 141:
        case 144: Stop(true); return h || e;
        case 142:
        case 457:
        case 458: Stop(true); return rel == 0 || rel == 1;
        case 148: Stop(true); return rel == 1 || rel == 2;
        case 356: return rel == 1 || rel == 8 || rel == 0;
        case 370:
        case 372:
        case 387: return rel == 1 || rel == 8;
        case 378: {
            if (!(rel == 1 || rel == 8)) return false;
            SArbre* i = a.DonneIntroducteur(n);
            if (i != nullptr && a.DonneCategorie(i) == 6 &&
                (rel == 2 || a.DonneFilsGaucheDeFonction(n, 138) != nullptr))
                return false;
            return true;
        }
        case 380: return rel == 1 || rel == 8 || rel == 14 || rel == 0;
        case 403: return Trait(n, 2017) && rel == 1;
        case 405: return a.DonneFilsGaucheDeFonction(n, 138) == nullptr && (rel == 1 || rel == 8 || rel == 2);
        case 461: Stop(true); return rel == 1;
        default: return false;
    }
}

bool TestCode::Code2619()
{
    if (cat == 41 || cat == 376 || cat == 377) {
        Drapeau(0x800);
        return true;
    }
    if (cat != 151) return false;
    if (T(TestArbre::TesteInfinitifA, n) && Lex(a.DonneFilsGaucheDeFonction(n, 66), 529)) {
        Drapeau(0x800);
        return true;
    }
    if (o != nullptr && a.DonneFilsDroitDeFonction(o, 66) != nullptr) return false;
    if (T(TestArbre::TesteInfinitifB, n) || T(TestArbre::TesteInfinitifA, n) || T(TestArbre::TesteInfinitifC, n)) {
        Drapeau(0x800);
        if (mode == 0 && (a.ADrapeau(n, 0x1000) || a.ADrapeau(n, 0x4000))) Poids(90);
        return true;
    }
    if (T(TestArbre::TesteNoeudAvecPoidsGarde, n, nullptr, mode == 0 ? 1 : 0)) {
        Drapeau(0x10000);
        return rel == 1 || rel == 4;
    }
    return false;
}

bool TestCode::Code2627()
{
    if (!T(TestArbre::NoyauLexie200Masculin, n)) return Lex(n, 368);
    auto marque = [&] {
        if (mode == 2 && o != nullptr) MetsMarque(o, 0x10);
        return true;
    };
    if (a.DonneNombre(n) != 2) return marque();
    switch (mode) {
        case 1: return true;
        case 2: return marque();
        case 3: return false;
        default: break;
    }
    if (o == nullptr) return false;
    if (a.DonneNombre(o) == 2 && Trait(o, 2039)) return false;
    if (Trait(o, 2670)) return true;
    if ((a.DonneNombre(o) & 2) == 0 && a.DonneOctetAnalyseur() == 0) return true;
    return m.ALexieVerbeMarquee(a.DonneNoyau(o)) ? Poids(60) : false;
}

bool TestCode::Code2537() const
{
    if (Classe(636)) return true;
    if (Parmi<116, 125, 126, 146, 346, 362, 415>(cat)) return rel == 4;
    if (Parmi<136, 137, 138, 416, 418>(cat)) return Parmi<2, 4, 8, 9>(rel) || (rel == 6 && cat != 136);
    if (cat == 404) return Parmi<4, 8, 6>(rel);
    if (cat == 414 || cat == 419) return rel == 6;
    if (cat == 406) return rel == 2 || rel == 4;
    if (Parmi<408, 409, 430, 432>(cat)) return rel == 4 || rel == 6;
    if (cat == 417) return Parmi<4, 8, 2>(rel);
    // «du» and «des» hold «de»: their noun group after the verb is the «de»
    // complement of its relation 4 («dépendre des options»), never a free
    // one nor a group before it («Des options dépendent…»).
    if (cat == 511) return rel == 4 && Precede(o, n) && T(TestArbre::GroupeOuvertParArticleContracte, n);
    return false;
}

TestCode::Filtre TestCode::CalculeFiltre() const
{
    if (rel != 0 && Parmi<113, 114, 117, 118, 122, 130, 360, 374, 375>(cat)) return Filtre::RefuseEtArrete;
    if (rel != 6 && rel != 14 && rel != 0 && Parmi<33, 35, 36, 37, 38, 94, 143, 350, 414, 459, 460>(cat))
        return Filtre::RefuseEtArrete;
    if ((cat == 461 && rel != 0 && rel != 1) || (cat == 358 && rel != 2 && rel != 9) || (cat == 121 && rel != 1))
        return Filtre::RefuseEtArrete;
    if (m.ADrapeau4(a.DonneNoyau(n)) && (Lex(n, 367) || Lex(n, 368)) && rel != 0 && rel != 11) return Filtre::Refuse;
    if (cat == 423 && rel != 7) return Filtre::RefuseEtArrete;
    return Filtre::Passe;
}

bool TestCode::General(uint16_t code)
{
    if (mode == 0 || mode == 1) {
        if (monFiltre == Filtre::Inconnu) monFiltre = CalculeFiltre();
        if (monFiltre == Filtre::RefuseEtArrete) return Stop(false);
        if (monFiltre == Filtre::Refuse) return false;
    }
    switch (code) {
        case 2105: return cat == 89 || cat == 389;
        case 2212: return cat == 403;
        case 2374: return cat == 129;
        case 2375: return cat == 131;
        case 2376: return cat == 132;
        case 2383: return cat == 148 || cat == 108;
        case 2384:
            if (cat == 148) return true;
            if (cat == 108) {
                Stop(true);
                return !Lex(n, 321) && T(TestArbre::SujetOuImperatifAccepte, o, n);
            }
            return Marque(o, 0x02) && rel == 0 &&
                   (Classe(633) || Parmi<113, 122, 127, 128, 131, 133, 144, 461, 374, 375>(cat));
        case 2414: return Entre(cat, 399, 402) || cat == 139 || cat == 140;
        case 2415: return Entre(cat, 415, 418) || Entre(cat, 136, 138);
        case 2417: return Classe(638);
        case 2452: return cat == 146;
        case 2454: {
            if (cat != 108) return false;
            if (mode == 3) return Marque(o, 0x04);
            if (mode == 0) return T(TestArbre::SujetOuImperatifAccepteAutre, o, n);
            if (Marque(o, 0x04)) return true;
            if (!T(TestArbre::SujetOuImperatifAccepteAutre, o, n)) return false;
            MetsMarque(o, 0x04);
            MetsMarque(n, 0x04);
            return true;
        }
        case 2455: return cat == 150;
        case 2456: {
            if (cat == 149) return true;
            if (cat != 108) return false;
            Stop(true);
            if (Lex(n, 321) || !T(TestArbre::SujetOuImperatifAccepte, o, n)) return false;
            if (mode == 1 || mode == 2) {
                MetsMarque(o, 0x08);
                MetsMarque(n, 0x08);
            }
            return true;
        }
        case 2459: return cat == 149 || cat == 108;
        case 2481: return cat == 469;
        case 2482: return cat == 451;
        case 2483: return cat == 452;
        case 2485: return Parmi<125, 126, 116>(cat);
        case 2486: return cat == 125 || cat == 144;
        case 2525: return Code2525();
        case 2526: return Code2526();
        case 2527: return (cat == 436 || cat == 434) && IntroducteurLexie(263);
        case 2528: return ((cat == 436 || cat == 434) && IntroducteurLexie(284)) || (cat == 150 && rel == 7);
        case 2529: return Parmi<420, 422, 428>(cat) || (cat == 150 && rel == 7);
        case 2532: return Parmi<424, 425, 426, 431>(cat) || (cat == 146 && rel == 7);
        case 2533:
            if (!T(TestArbre::TesteFonction21_35_41, o, n, cat)) return false;
            if (mode == 0 && Lex(o, 104) && rel == 6 && Precede(o, n) && a.DonneFilsDroitDeFonction(o, 93) != nullptr)
                return Poids(85);
            return true;
        case 2534: return T(TestArbre::TesteClasses635Ou637, n, o, 1);
        case 2535: return Code2535();
        case 2536: return cat == 405;
        case 2537: return Code2537();
        case 2538: return cat == 390;
        case 2539:
            if (Classe(634)) return true;
            if (Parmi<108, 149, 345>(cat)) return rel == 3 ? Stop(true) : false;
            if (Parmi<126, 349, 399, 401, 429>(cat)) return rel == 3;
            if (Parmi<139, 140, 348, 361, 393, 394, 400, 402>(cat)) return rel == 3 || rel == 6;
            return false;
        case 2568: return cat == 405 || cat == 414;
        case 2569: return Code2569();
        case 2603: return cat == 462;
        case 2604: return Code2604();
        case 2607:
            if (Entre(cat, 35, 38) || cat == 41) return true;
            return cat == 19 && rel == 6 && Lex(o, 741) && o != nullptr && a.DonneDebut(n) < a.DonneDebut(o);
        case 2612: return Code2612();
        case 2613: return Code2613();
        case 2614: return cat == 364 || (cat == 365 && rel == 2);
        case 2615: return Entre(cat, 351, 353) || Lex(n, 532) || (cat == 126 && rel == 9);
        case 2616: return Code2616();
        case 2617: return cat == 379;
        case 2618: Drapeau(0x800); return cat == 151 && T(TestArbre::TesteInfinitifA, n);
        case 2619: return Code2619();
        case 2620: return cat == 363;
        case 2623: return cat == 455;
        case 2624: return cat == 343;
        case 2621: return cat == 1 || cat == 359;
        case 2622: return mode == 0;
        case 2625: return cat == 151 && Modes(n) == 32;
        case 2626: {
            if (cat == 119 || Lex(n, 119)) return true;
            if (cat == 122 && (Lex(o, 185) || T(TestArbre::NoyauEstLexie154Ou285Ou1056, o) || Marque(o, 0x02) ||
                               (Trait(o, 2665) && a.EstFormeComposee(o))))
                return false;
            const bool tenu = Code2627();
            if (tenu && mode == 2 && o != nullptr) MetsMarque(o, 0x10);
            return tenu;
        }
        case 2627: return Code2627();
        case 2628:
            if (!(Classe(637) || cat == 433)) return false;
            if (T(TestArbre::TesteNoeudNominal, n) && !Trait(n, 1127)) return true;
            if (T(TestArbre::IntroducteurEtFils229, n)) return true;
            if (T(TestArbre::TesteNoeudNominal, n) && Trait(n, 1127)) return mode == 0 ? Poids(30) : true;
            return false;
        case 2629:
            if ((Classe(637) || cat == 433) &&
                (T(TestArbre::TesteCategorieNominale, n) || (T(TestArbre::TesteNoeudNominal, n) && Trait(n, 1127))))
                return true;
            if (Parmi<347, 442, 443, 444, 445, 447, 448, 449, 459, 460>(cat)) return true;
            return (cat == 446 || cat == 450) && rel == 6;
        case 2630: {
            if (cat != 436 && cat != 434) return false;
            SArbre* i = a.DonneFilsGaucheDeFonction(n, 223);
            return i == nullptr || !Lex(i, 263);
        }
        case 2631: return cat == 423;
        case 2632: return cat == 350;
        case 2635: return cat == 123;
        default: return false;
    }
}

bool TestCode::ClasseLue(int k)
{
    int i = 0;
    switch (k) {
        case 632: i = 0; break;
        case 634: i = 1; break;
        case 636: i = 2; break;
        case 637: i = 3; break;
        case 638: i = 4; break;
        default: return Classe(k);
    }
    const auto bit = static_cast<uint8_t>(1u << i);
    if ((mesClassesLues & bit) == 0) {
        mesClassesLues |= bit;
        if (Classe(k)) mesClassesTenues |= bit;
    }
    return (mesClassesTenues & bit) != 0;
}

bool TestCode::RefuseParServices(TestArbre test)
{
    if (!r.RefuseToujours(test)) return false;
    ++tNbCodesRefusesParServices;
    return true;
}

bool TestCode::RefusentParServices(std::initializer_list<TestArbre> tests)
{
    for (TestArbre test : tests)
        if (!r.RefuseToujours(test)) return false;
    ++tNbCodesRefusesParServices;
    return true;
}

// Each case reads General's case for the code under mode 0 and a relation
// other than 0 (the preamble decides nothing there, Sujet is not reached):
// true only where that case answers false after reading nothing but rel,
// cat and its classes, or node facts no test writes (Lex(o, 185) of 2525,
// Lex(o, 929) of 2613, Marque(o, 0x02) of 2384, read and dropped), with no
// Poids, Stop, flag or mark on the way; or where its answer is the rule
// services' to a test they refuse whatever it is asked, reading and writing
// nothing (RefuseToujours: an answer fixed while the services stay
// installed, as the class table is). A code General does not list answers
// false at its default.
bool TestCode::RefuseSansEffet(uint16_t code)
{
    const bool r7 = rel == 7;
    switch (code) {
        case 2105: return cat != 89 && cat != 389;
        case 2212: return cat != 403;
        case 2374: return cat != 129;
        case 2375: return cat != 131;
        case 2376: return cat != 132;
        case 2383:
        case 2384: return cat != 148 && cat != 108;
        case 2459: return cat != 149 && cat != 108;
        case 2414: return !Entre(cat, 399, 402) && cat != 139 && cat != 140;
        case 2415: return !Entre(cat, 415, 418) && !Entre(cat, 136, 138);
        case 2417: return !ClasseLue(638);
        case 2452: return cat != 146;
        case 2454: return cat != 108;
        case 2455: return cat != 150;
        case 2456: return cat != 149 && cat != 108;
        case 2481: return cat != 469;
        case 2482: return cat != 451;
        case 2483: return cat != 452;
        case 2485: return !Parmi<125, 126, 116>(cat);
        case 2486: return cat != 125 && cat != 144;
        case 2525: return !r7 && cat != 151 && cat != 428;
        case 2526: return !(cat == 150 && r7) && cat != 151 && cat != 428;
        case 2527:
        case 2630: return cat != 436 && cat != 434;
        case 2528: return cat != 436 && cat != 434 && !(cat == 150 && r7);
        case 2529: return !Parmi<420, 422, 428>(cat) && !(cat == 150 && r7);
        case 2532: return !Parmi<424, 425, 426, 431>(cat) && !(cat == 146 && r7);
        case 2535: return !Parmi<90, 126, 35, 380, 511>(cat) && !ClasseLue(637);
        case 2536: return cat != 405;
        // A noun group's answer reads its first word («du», «des»).
        case 2537: return cat != 511 && !Code2537();
        case 2538: return cat != 390;
        case 2539:
            if (ClasseLue(634)) return false;
            if (Parmi<108, 149, 345>(cat) || Parmi<126, 349, 399, 401, 429>(cat)) return rel != 3;
            if (Parmi<139, 140, 348, 361, 393, 394, 400, 402>(cat)) return rel != 3 && rel != 6;
            return true;
        case 2568: return cat != 405 && cat != 414;
        case 2569:
            return !ClasseLue(636) && !Parmi<408, 409, 137, 138, 146, 414, 416, 418, 419, 432>(cat) &&
                   !Parmi<404, 430, 405, 437, 440, 441, 459, 460, 453>(cat);
        case 2603: return cat != 462;
        case 2604: return cat != 424 && cat != 431 && !(cat == 146 && r7);
        case 2607: return !Entre(cat, 35, 38) && cat != 41 && !(cat == 19 && rel == 6);
        case 2612: return cat != 45;
        case 2613: return rel != 2 && rel != 9 && !ClasseLue(632) && cat != 126;
        case 2614: return cat != 364 && !(cat == 365 && rel == 2);
        case 2617: return cat != 379;
        case 2619:
            // Category 151: false after the tests of the infinitives and of
            // the kept weight, which write only where they hold (the right
            // child of O read and dropped).
            if (Parmi<41, 376, 377>(cat)) return false;
            return cat != 151 || RefusentParServices({TestArbre::TesteInfinitifA, TestArbre::TesteInfinitifB,
                                                      TestArbre::TesteInfinitifC, TestArbre::TesteNoeudAvecPoidsGarde});
        case 2620: return cat != 363;
        case 2621: return cat != 1 && cat != 359;
        case 2623: return cat != 455;
        case 2624: return cat != 343;
        case 2625: return cat != 151;
        case 2628:
            // Class 637 and category 433: false after the nominal tests,
            // which weigh only where they hold.
            return (!ClasseLue(637) && cat != 433) ||
                   RefusentParServices({TestArbre::TesteNoeudNominal, TestArbre::IntroducteurEtFils229});
        case 2629:
            return ((!ClasseLue(637) && cat != 433) ||
                    RefusentParServices({TestArbre::TesteCategorieNominale, TestArbre::TesteNoeudNominal})) &&
                   !Parmi<347, 442, 443, 444, 445, 447, 448, 449, 459, 460>(cat) &&
                   !((cat == 446 || cat == 450) && rel == 6);
        case 2631: return cat != 423;
        case 2632: return cat != 350;
        case 2635: return cat != 123;
        // A test of the rule services that answers false whatever it is
        // asked, reading and writing nothing: the code's only step (2534),
        // or its first, whose refusal answers (2533).
        case 2533: return RefuseParServices(TestArbre::TesteFonction21_35_41);
        case 2534: return RefuseParServices(TestArbre::TesteClasses635Ou637);
        // Tests that read or write more than the category.
        case 2615:
        case 2616:
        case 2618:
        case 2622:
        case 2626:
        case 2627: return false;
        default: return true;
    }
}

bool TestCode::Teste(uint16_t code, bool contournement)
{
    bool resultat = false;
    if (Preambule(code, contournement, resultat)) return resultat;
    if (rel == 0 && (code == 0 || code == 2616 || (code == 2622 && mode != 0))) {
        if (code != 2616) {
            Stop(true);
            code = 0;
        }
        return Sujet(code);
    }
    return General(code);
}

}  // namespace

int DonneIndiceDeFonction(uint16_t fonction)
{
    if (fonction == 53 || fonction == 55) fonction = 52;
    for (int i = 0; i < 15; ++i)
        if (i != 12 && i != 13 && TableFonctionsRelations[i] == fonction) return i;
    return 15;
}

int DonneFonctionDeRelation(int relation, const SArbre* n)
{
    if (relation < 0 || relation > 15) return 0;
    const int f = TableFonctionsRelations[relation];
    ServicesArbre* a = DonneServicesArbre();
    if (f != 52 || n == nullptr || a == nullptr) return f;
    const int cat = a->DonneCategorie(n);
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    const auto classe = [&](int k) { return r != nullptr && r->EstCategorieDeClasse(cat, k); };
    if (cat == 390 || classe(634)) return 53;
    if (cat == 405 || classe(636)) return 55;
    if (cat == 208 || cat == 51) return 54;
    return f;
}

bool TesteCodeSurNoeud(int mode, int rel, uint16_t code, SArbre* n, SArbre* o, uint8_t* arret, bool contournement)
{
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    if (a == nullptr || m == nullptr || r == nullptr || n == nullptr) return false;
    return TestCode(*a, *m, *r, mode, rel, n, o, arret).Teste(code, contournement);
}

uint32_t ConditionsRelationDeTable(uint32_t tableRelations, int r)
{
    if (tableRelations <= 1 || r < 0 || r > 254) return 0;
    const unsigned cherchee = static_cast<unsigned>(r) + 1;
    CurseurCooc c = CurseurCooc::Sur(DonneTablesCooc(), TablesCooc::kRelations, tableRelations);
    uint8_t cle = 0;
    uint32_t conditions = 0;
    while (c.Lis8(cle) && cle != 0 && cle <= cherchee && c.Lis32(conditions)) {
        if (cle == cherchee) return conditions;
    }
    return 0;
}

namespace {

// The list of a record's value, evaluated on N (a null N holds).
bool ListeTenue(const LstCondCooc& liste, SArbre* n, SArbre* o, typLien* cellule, int rel, PoidsCond* poids)
{
    if (n == nullptr) return true;
    ServicesArbre* a = DonneServicesArbre();
    if (a == nullptr) return false;
    uint8_t arret = 0;
    PoidsCond frais;
    return a->EvalueConditions(n, liste, o, cellule, &arret, rel, poids != nullptr ? poids : &frais);
}

}  // namespace

bool ChercheConditionTenue(int mode, uint32_t liste, bool recherche, int rel, int relationEntree, uint16_t voulu,
                           SArbre* n, SArbre* o, uint16_t* code, typLien* cellule, PoidsCond* poids, bool* sansEffet)
{
    const uint64_t ecritures = tNbEcrituresTests;
    if (sansEffet != nullptr) *sansEffet = false;
    const auto fin = [&](bool tenu) {
        if (sansEffet != nullptr) *sansEffet = tNbEcrituresTests == ecritures;
        return tenu;
    };
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    if (a == nullptr || m == nullptr || r == nullptr || n == nullptr) {
        // Without the node services no test holds: only a wanted code
        // matches itself.
        a = nullptr;
    }
    uint8_t arret = 0;
    // One test context for the whole list: the services and N's category
    // are read once (the tests change marks and weights, never categories).
    std::optional<TestCode> test;
    if (a != nullptr) test.emplace(*a, *m, *r, mode, rel, n, o, &arret);
    // Mode 0, no wanted code, a relation other than 0: each code's test is
    // General's. A list the code-independent refusals refuse holds no code
    // (the walk would answer false, having written only the stop byte); a
    // code RefuseSansEffet names would answer false having read and written
    // nothing the walk's later tests see, so the walk goes on without it.
    const bool parCategorie = test && mode == 0 && !(recherche && voulu != 0) && rel >= 1 && rel <= 15;
    if (parCategorie && test->FiltreRefuse()) return fin(false);
    IterCondCooc iter(liste, 4);
    typCondCooc condition;
    while (iter.Suivant(condition)) {
        if (recherche && voulu != 0 && condition.monCode != voulu) {
            if (!CodesCompatibles(voulu, condition.monCode, rel, rel)) continue;
        }
        if (parCategorie && test->RefuseSansEffet(condition.monCode)) continue;
        const bool tenu =
            (recherche && voulu != 0 && condition.monCode == voulu) || (test && test->Teste(condition.monCode, false));
        if (!tenu) {
            if (arret != 0) return fin(false);
            continue;
        }
        if (code != nullptr) *code = condition.monCode;
        if (condition.maValeur == 0) return fin(true);
        // A sub-list's conditions are not known to write nothing.
        LstCondCooc sousListe;
        sousListe.MetsDepuisCondition(condition);
        sousListe.MetsMode(0);
        return ListeTenue(sousListe, n, o, cellule, relationEntree, poids);
    }
    return fin(false);
}

uint64_t DonneNbCodesRefusesParServices()
{
    return tNbCodesRefusesParServices;
}

bool RetiensCodes(uint32_t liste, int rel, SArbre* n, CodesRetenus* retenus)
{
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    if (a == nullptr || m == nullptr || r == nullptr || n == nullptr || retenus == nullptr || rel < 1 || rel > 15)
        return false;
    // RefuseSansEffet reads neither O nor the stop byte.
    uint8_t arret = 0;
    TestCode test(*a, *m, *r, 0, rel, n, nullptr, &arret);
    retenus->nb = 0;
    IterCondCooc iter(liste, 4);
    typCondCooc condition;
    while (iter.Suivant(condition)) {
        if (test.RefuseSansEffet(condition.monCode)) continue;
        if (retenus->nb == CodesRetenus::kMax) return false;
        retenus->codes[retenus->nb] = condition.monCode;
        retenus->valeurs[retenus->nb] = condition.maValeur;
        ++retenus->nb;
    }
    return true;
}

bool ChercheConditionTenueRetenue(const CodesRetenus& retenus, uint32_t liste, int rel, SArbre* n, SArbre* o,
                                  uint16_t* code)
{
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    if (a == nullptr || m == nullptr || r == nullptr || n == nullptr || rel < 1 || rel > 15)
        return ChercheConditionTenue(0, liste, false, rel, rel, 0, n, o, code, nullptr, nullptr);
    // The walk of ChercheConditionTenue with the codes it passes over left
    // out: the same tests in the same order, each record rebuilt as the
    // list's reader gives it (sorte 4, mode 0, no relation list).
    uint8_t arret = 0;
    TestCode test(*a, *m, *r, 0, rel, n, o, &arret);
    if (test.FiltreRefuse()) return false;
    for (int k = 0; k < retenus.nb; ++k) {
        if (!test.Teste(retenus.codes[k], false)) {
            if (arret != 0) return false;
            continue;
        }
        if (code != nullptr) *code = retenus.codes[k];
        if (retenus.valeurs[k] == 0) return true;
        typCondCooc condition;
        condition.maSorte = 4;
        condition.monCode = retenus.codes[k];
        condition.maValeur = retenus.valeurs[k];
        LstCondCooc sousListe;
        sousListe.MetsDepuisCondition(condition);
        sousListe.MetsMode(0);
        return ListeTenue(sousListe, n, o, nullptr, rel, nullptr);
    }
    return false;
}

bool ListeContientCode(IterCondCooc& liste, int rel, uint16_t code, bool sousVerification, SArbre* n, typLien* cellule,
                       bool exact, bool sousRecherche, bool tout)
{
    if (n == nullptr) return ListeContientCodeSansNoeud(liste, rel, code, sousVerification, exact, sousRecherche, tout);
    typCondCooc condition;
    while (liste.Suivant(condition)) {
        const bool correspond =
            tout || condition.monCode == code || (!exact && CodesCompatibles(condition.monCode, code, rel, rel));
        if (correspond) {
            if (!sousVerification) return true;
            LstCondCooc sousListe(condition.maValeur, 4);  // sorte 5, mode 0
            if (ListeTenue(sousListe, n, nullptr, cellule, rel, nullptr)) return true;
        } else if (sousRecherche) {
            IterCondCooc sous(condition.maValeur, 5);
            typCondCooc c;
            while (sous.Suivant(c))
                if (c.monCode == code) return true;
        }
    }
    return false;
}

bool ConditionTenue(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int rel, bool contournement,
                    PoidsCond* poids)
{
    IterCondCooc iter(condition);
    typCondCooc c;
    uint8_t arret = 0;
    while (iter.Suivant(c)) {
        if (!TesteCodeSurNoeud(condition.monMode, rel, c.monCode, n, o, &arret, contournement)) continue;
        if (c.maValeur == 0) return true;
        if (ListeTenue(LstCondCooc(c), n, o, cellule, rel, poids)) return true;
    }
    return false;
}

namespace {

SArbre* Dependant(const typCondCooc& condition, typLien* cellule, int nombre, int& relation)
{
    ServicesArbre* a = DonneServicesArbre();
    if (a == nullptr) return nullptr;
    SArbre* tete = a->DonneNoeudDeCellule(cellule);
    if (tete == nullptr) return nullptr;
    relation = condition.monCode;
    return a->DonneDependantDeRelation(tete, &relation, cellule, nombre, condition.monMode);
}

}  // namespace

bool VerifieRelationDependant(const typCondCooc& condition, typLien* cellule, bool requis, int nombre)
{
    int relation = 0;
    SArbre* d = Dependant(condition, cellule, nombre, relation);
    if (d == nullptr) return false;
    typCondCooc c = condition;
    if (c.maValeur == 0) {
        c.maValeur = ConditionsRelationDeTable(condition.maTableRelations, relation);
        if (c.maValeur == 0) return false;
    }
    return ConditionTenue(c, d, DonneServicesArbre()->DonneNoeudDeCellule(cellule), cellule, relation, requis);
}

bool VerifieDependant(const typCondCooc& condition, typLien* cellule, int nombre, PoidsCond* poids)
{
    int relation = 0;
    SArbre* d = Dependant(condition, cellule, nombre, relation);
    if (d == nullptr) return false;
    if (condition.maValeur == 0) return true;
    return ConditionTenue(condition, d, DonneServicesArbre()->DonneNoeudDeCellule(cellule), cellule, relation, false,
                          poids);
}

bool VerifieRelationNoeud(const typCondCooc& condition, typLien* cellule, SArbre* n)
{
    typCondCooc c = condition;
    if (c.maValeur == 0) {
        c.maValeur = ConditionsRelationDeTable(condition.maTableRelations, condition.monCode);
        if (c.maValeur == 0) return condition.monCode == 0;
    }
    ServicesArbre* a = DonneServicesArbre();
    SArbre* tete = a != nullptr ? a->DonneNoeudDeCellule(cellule) : nullptr;
    return ConditionTenue(c, n, tete, cellule, condition.monCode, false);
}
