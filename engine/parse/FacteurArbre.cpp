// The weight of a combination record by the tree between its two words:
// what separates them (units), their order, agreement and a few structures
// that make the combination unlikely. A step that gives 0 ends with 0.

#include <cmath>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Analex.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using combi2::CombiAnalyse;

namespace {

struct Tally {
    int limite;  // words are counted when they end at or before it
    int unites;
};

bool CompteUnite(SArbre* n, ValeurArbre v)
{
    Tally* t = reinterpret_cast<Tally*>(v);
    Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    if (m == nullptr || m->DonneFin() > t->limite) return false;
    const uint16_t c = m->DonneCategorie();
    if (c == 45 || c == 51 || c == 68 || c == 151 || c == 205 || c == 208 || (c >= 108 && c <= 150))
        t->unites += 1;
    else if (c >= 18 && c <= 42 && !m->ATrait(374))
        t->unites += 1;
    else if (c == 185)
        t->unites += 15;
    return false;
}

bool TousLesFils(SArbre* /*fils*/, uint16_t /*fonction*/)
{
    return true;
}

bool FilsSansMarques20Et21(SArbre* fils, uint16_t /*fonction*/)
{
    return fils != nullptr && (fils->DonneMarques() & 0x300000) == 0;
}

bool FiltreFonction85(SArbre* fils, uint16_t fonction)
{
    if (fonction == 193) return false;
    if (fonction == 36 || fonction == 137) return fils != nullptr && !fils->SansFilsSignificatif(false);
    return true;
}

// ---- Tests of the readings of the sentence (the searches hand each
// candidate with their argument; a code travels as the argument itself).

void* Code(uintptr_t code)
{
    return reinterpret_cast<void*>(code);
}

uint16_t CodeDe(void* argument)
{
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(argument));
}

bool Toute(Mot* /*m*/, void* /*argument*/)
{
    return true;
}

bool EstDeLexie(Mot* m, void* code)
{
    return m != nullptr && m->EstLexie(CodeDe(code));
}

bool EstDeCategorie(Mot* m, void* code)
{
    return m != nullptr && m->DonneCategorie() == CodeDe(code);
}

bool EstNom(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 45;
}

// A preposition of category 6 without a level 1 to 4.
bool EstPrepositionPleine(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 6 && !m->ANiveau1A4();
}

bool EstParticipeOuAuxiliaire(Mot* m, void* /*argument*/)
{
    return m != nullptr && (m->DonneCategorie() == 205 || m->DonneCategorie() == 207);
}

// The categories 4, 10 and 12 to 17 that a pronoun reading may hide.
bool EstCategorieEntre(Mot* m, void* /*argument*/)
{
    const uint16_t c = m != nullptr ? m->DonneCategorie() : 0;
    return c == 4 || c == 10 || (c >= 12 && c <= 17);
}

bool EstVerbeOu206(const Mot* m)
{
    return m->EstVerbe() || m->DonneCategorie() == 206;
}

bool EstInfinitif(Mot* m, void* /*argument*/)
{
    return m != nullptr && EstVerbeOu206(m) && (m->DonneModes() & 16) != 0;
}

// A relative (category 108, or a relative pronoun other than 128).
bool EstRelatif(Mot* m, void* /*argument*/)
{
    const uint16_t c = m != nullptr ? m->DonneCategorie() : 0;
    return c == 108 || (c != 128 && EstCategoriePronomRelatif(c));
}

bool AMarquesDUsage(const Mot* m)
{
    return m->ATrait(1223) || m->ATrait(1224) || m->ATrait(1227);
}

// The node's head or another reading over its span passes the test.
bool ALectureMemeEtendue(SArbre* n, PredicatMot predicat, void* argument)
{
    if (n == nullptr || n->DonneNoyau() == nullptr) return false;
    return predicat(n->DonneNoyau(), argument) || n->AAutreLectureMemeEtendue(predicat, argument);
}

// A preposition: category 4, 5 or 8, or a full preposition of category 6.
bool EstPreposition(Mot* m, void* argument)
{
    const uint16_t c = m != nullptr ? m->DonneCategorie() : 0;
    return c == 4 || c == 5 || c == 8 || EstPrepositionPleine(m, argument);
}

// The heads whose inverted subject may follow them directly.
bool VerbeDIncise(Mot* m)
{
    for (uint16_t t : {1272, 1277, 1278, 1279, 2057})
        if (m->ATrait(t)) return true;
    return false;
}

uint8_t PoidsAnalyseur()
{
    Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->DonneCandidat().facteurPoids : 128;
}

// Word B ends before word A starts.
bool BAvantA(const CombiAnalyse& r)
{
    return r.fin2 <= r.debut1;
}

int Unites(const typContextePaire& c, const CombiAnalyse& r, bool drapeau, PredicatFilsFonction filtre)
{
    if (!BAvantA(r) || c.noeudB == nullptr) return 0;
    return CompteUnitesCombinaison(c.noeudB, drapeau, filtre, r.debut1);
}

// The product of 0.8 - 0.05 i for i below n (0 beyond 7 units).
float Degressif(int n)
{
    if (n > 7) return 0.0f;
    float f = 1.0f;
    for (int i = 0; i < n; ++i) f *= 0.8f - 0.05f * static_cast<float>(i);
    return f;
}

// A common noun reading without usage marks, other than known lexeme 926.
bool EstNomOrdinaire(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 45 && !AMarquesDUsage(m) && !m->ATrait(1225) && !m->ATrait(1226) &&
           !m->EstLexie(926);
}

// An adjective of trait 1005 or 1000, without usage marks or level.
bool EstAdjectifQualifiant(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 51 && (m->ATrait(1005) || m->ATrait(1000)) && !AMarquesDUsage(m) &&
           !m->ANiveau1A4();
}

// Known lexeme 185 at full weight, without a level.
bool EstLexie185Pleine(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->EstLexie(lexie::etre) && !m->ANiveau1A5() && m->DonnePoids() == 128;
}

bool EstVerbeActif(Mot* m, void* /*argument*/)
{
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    return m != nullptr && m->EstVerbe() && t.verbeActif != nullptr && t.verbeActif(m);
}

// A conjunct whose determiner differs from the coordination's own (one of
// them missing, other categories, or other lexemes unless the conjunct's
// determiner is a cardinal number).
bool DeterminantDiffere(SArbre* conjoint, SArbre* determinant)
{
    SArbre* d = conjoint != nullptr ? conjoint->DonneFilsDeFonction(fonction::determinant) : nullptr;
    if (d == nullptr || determinant == nullptr) return d != determinant;
    Mot* a = d->DonneNoyau();
    Mot* b = determinant->DonneNoyau();
    if (a == nullptr || b == nullptr) return a != b;
    if (a->DonneCategorie() != b->DonneCategorie()) return true;
    return a->DonneNoLexie() != b->DonneNoLexie() && !d->EstCardinal();
}

// The record with word B, and the relation's first word, read on `tete`
// is held by the analyser with a score of 400 or more.
bool CombinaisonForteAvec(const CombiAnalyse& r, Mot* tete)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || tete == nullptr) return false;
    CombiAnalyse copie(r, a->DonneTas());
    copie.identifiant2 = static_cast<uint32_t>(tete->DonneNoLexie());
    copie.debut2 = static_cast<uint16_t>(tete->DonneDebut());
    copie.fin2 = static_cast<uint16_t>(tete->DonneFin());
    copie.categorie1 = tete->DonneCategorieAffichage();
    copie.lexie1 = static_cast<uint32_t>(tete->DonneNoLexieReference());
    copie.valeur1 = static_cast<uint16_t>(tete->DonneDebut());
    const CombiAnalyse* trouve = a->ChercheCombinaison(&copie, false);
    return trouve != nullptr && trouve->score >= 400.0f;
}

// The nominal factor of a node and its head word (relations 137 and 45).
float FacteurNominal(const typContextePaire& c, CombiAnalyse& r, uint16_t F, SArbre* noeud, Mot* tete, float* reference)
{
    SArbre* dep = c.dependant;
    Mot* teteDep = dep != nullptr ? dep->DonneNoyau() : nullptr;
    float f = 1.0f;
    bool accordFaible = false;
    // 1.
    if (BAvantA(r) && (c.noeudA == nullptr || !c.noeudA->CommenceParVirgule())) {
        int n = Unites(c, r, true, TousLesFils);
        if (F == 46) --n;
        if (n < 0) n = 0;
        f = Degressif(n);
        if (f == 0.0f) return 0.0f;
        if (n > 0 && teteDep != nullptr) {
            // A dependant that may be read as a noun right after a
            // qualifying adjective.
            if (ALectureMemeEtendue(dep, EstNomOrdinaire, nullptr)) {
                Mot* adjectif = teteDep->ChercheMotPrecedent(EstAdjectifQualifiant, nullptr);
                if (adjectif != nullptr && !adjectif->EstLexie(659)) f *= 0.2f;
            }
            // An adjective dependant under a node whose unmarked complement
            // is introduced by something other than a preposition.
            if (F != 45 && teteDep->DonneCategorie() == 51 && noeud != nullptr) {
                bool marque = false;
                bool sansEtendue = false;
                SArbre* s = noeud->DonneFilsDeFonctionEtMarques(85, &marque, &sansEtendue);
                SArbre* introducteur = s != nullptr && !marque ? s->DonneIntroducteur() : nullptr;
                Mot* ti = introducteur != nullptr ? introducteur->DonneNoyau() : nullptr;
                if (ti != nullptr && ti->DonneCategorie() != 5 && ti->DonneCategorie() != 6 &&
                    !ti->EstLexie(lexie::enPreposition))
                    f *= 0.2f;
            }
        }
        if (n > 0 && c.gouverneur != nullptr && teteDep != nullptr) {
            const typFils* e = c.gouverneur->DonneNoeudDesFils()->DonneEntrees();
            const int nd = c.gouverneur->DonneNoeudDesFils()->DonneNbFils();
            for (int i = 0; i < nd && !accordFaible; ++i) {
                Mot* m = e[i].monFils->DonneNoyau();
                accordFaible = e[i].A(typFils::kDroite) && m != nullptr && m->DonneCategorie() == 45 &&
                               m->DonneGenre() == teteDep->DonneGenre() && m->DonneNombre() == teteDep->DonneNombre();
            }
        }
    }
    // 2. A head that may be read as known lexeme 185.
    if (tete != nullptr) {
        if (Mot* l = tete->ChercheAutreLecture(EstLexie185Pleine, nullptr); l != nullptr) {
            if (F != 138 && l->ChercheMotPrecedent(EstLectureDeterminant, nullptr) == nullptr) return 0.0f;
            if (F == 138 && (dep == nullptr || !dep->EstImmediatementAvant(noeud))) return 0.0f;
        }
    }
    // 3.
    if (F == 137 && teteDep != nullptr && teteDep->DonneCategorie() == 208 &&
        ALectureMemeEtendue(dep, EstVerbeActif, nullptr))
        AjouteDrapeaux(r, kCombiActive9);
    // 4. Node B a coordination seen through another conjunct than the one
    // next to the dependant.
    SArbre* b = c.noeudB;
    if (b != nullptr && b->EstCoordination() && teteDep != nullptr &&
        ((F == 137 && !b->EstDernierElement()) || (F == 138 && !b->EstPremierElement()))) {
        auto* coordination = static_cast<Coordonnant*>(b);
        if (b->DonneFilsDeFonction(teteDep->DonneCategorie() == 51 ? F : 85) != nullptr) f *= 0.2f;
        if ((b->DonneGenreOctet() & teteDep->DonneGenre()) == 0) f = f * f * 0.2f;
        if (teteDep->DonneNombre() == 1) {
            f *= 0.2f;
            SArbre* voisin = F == 137 ? coordination->DonneDernierCoordonne() : coordination->DonnePremierCoordonne();
            if (voisin != nullptr && CombinaisonForteAvec(r, voisin->DonneNoyau())) return 0.0f;
        }
        if (coordination->UnCoordonneSatisfaitAvec(DeterminantDiffere, b->DonneFilsDeFonction(fonction::determinant)))
            return 0.0f;
        return f;
    }
    // 5. Agreement with what the node imposes.
    if (noeud == nullptr || teteDep == nullptr) return f;
    uint16_t g = noeud->DonneGenre();
    const uint16_t nb = noeud->DonneNombre();
    Mot* teteNoeud = noeud->DonneNoyau();
    if (g == 3 && teteNoeud != nullptr && teteNoeud->ATrait(1335)) {
        // A head of either gender takes its determiner's.
        if (Mot* d = noeud->ChercheMotPrecedent(EstLectureDeterminant, nullptr); d != nullptr) {
            if (d->DonneGenre() != 3) g = d->DonneGenre();
        } else if (teteNoeud->ATrait(424)) {
            g = 1;
        }
    }
    auto echec = [&] {
        f = f * f * 0.25f;
        if (accordFaible) f *= 0.2f;
        *reference *= 0.25f;
    };
    if (g != 0 && (teteDep->DonneGenre() & g) == 0) echec();
    const bool nombreCompte = teteDep->DonneNombre() == 1 || dep->DonneFilsGaucheDeFonction(23) == nullptr;
    if (nb != 0 && (teteDep->DonneNombre() & nb) == 0 && nombreCompte &&
        (!noeud->EstCoordination() || teteDep->DonneNombre() == 1))
        echec();
    return f;
}

// Under function 248, a coordinated governor right after known lexeme 642:
// a failed agreement rules the pair out.
bool AccordExclu(const typContextePaire& c)
{
    const uint16_t F = c.fonctionArbre != 0 ? c.fonctionArbre : c.fonction;
    return F == 248 && c.noeudB != nullptr && c.noeudB->EstCoordination() &&
           c.noeudB->ChercheMotPrecedent(EstDeLexie, Code(642)) != nullptr;
}

float FacteurAccord(const typContextePaire& c, SArbre* noeud)
{
    if (c.gouverneur == nullptr || noeud == nullptr) return 1.0f;
    float f = 1.0f;
    if ((c.gouverneur->DonneNombre() & noeud->DonneNombreOctet()) == 0) f = AccordExclu(c) ? 0.0f : 0.04f;
    if (c.gouverneur->DonneAuxiliaire206Lexie185() != nullptr &&
        (c.gouverneur->DonneGenre() & noeud->DonneGenreOctet()) == 0)
        f *= AccordExclu(c) ? 0.0f : 0.2f;
    return f;
}

float FacteurAccordVerbe(const typContextePaire& c, SArbre* noeud)
{
    if (c.gouverneur == nullptr || noeud == nullptr) return 1.0f;
    const bool nombre = (c.gouverneur->DonneNombreMotNoyau() & noeud->DonneNombreOctet()) != 0;
    const bool genre = (c.gouverneur->DonneGenre() & noeud->DonneGenreOctet()) != 0;
    if (nombre && genre) return 1.0f;
    if (AccordExclu(c)) return 0.0f;
    return nombre || genre ? 0.2f : 0.04f;
}

// With the coordination flag: 0 unless dep disagrees and the second
// dependant agrees.
float AccordAvecCoordination(const typContextePaire& c, float (*facteur)(const typContextePaire&, SArbre*))
{
    const float f = facteur(c, c.dependant);
    if (!c.coordination) return f;
    return f != 1.0f && facteur(c, c.secondDependant) == 1.0f ? f : 0.0f;
}

}  // namespace

int CompteUnitesCombinaison(SArbre* noeudB, bool drapeau, PredicatFilsFonction filtre, int limite)
{
    if (noeudB == nullptr) return 0;
    Tally t{limite, 0};
    noeudB->FilsDroitsSatisfont(reinterpret_cast<ValeurArbre>(&t), 0, drapeau, filtre, CompteUnite);
    return t.unites;
}

namespace {

// A reading longer than `tete` of category 55 or 57.
bool EstLocutionPlusLongue(Mot* m, void* tete)
{
    const Mot* t = static_cast<const Mot*>(tete);
    const uint16_t c = m->DonneCategorie();
    return (c == 55 || c == 57) && m->DonneFin() - m->DonneDebut() > t->DonneFin() - t->DonneDebut();
}

// A determiner, or an adjective after a determiner.
bool EstDeterminantOuAdjectifDetermine(Mot* m, void* /*argument*/)
{
    const uint16_t c = m->DonneCategorie();
    return c == 53 || (c == 51 && m->ChercheMotPrecedent(EstLectureDeterminant, nullptr) != nullptr);
}

// Step 3: a noun head that may be read as known lexeme 798 between known
// lexeme 269 and a full preposition.
bool EstDansLocution798(SArbre* n)
{
    Mot* h = n != nullptr ? n->DonneNoyau() : nullptr;
    return h != nullptr && h->DonneCategorie() == 45 && n->AAutreLectureMemeEtendue(EstDeLexie, Code(798)) &&
           h->ChercheMotPrecedent(EstDeLexie, Code(269)) != nullptr &&
           h->ChercheMotSuivant(EstPrepositionPleine, nullptr) != nullptr;
}

bool EstNoyauAdjectifDeDegre(SArbre* n)
{
    Mot* h = n != nullptr ? n->DonneNoyau() : nullptr;
    if (h == nullptr || h->DonneCategorie() != 51) return false;
    for (uint16_t t : {981, 985, 986, 983, 984})
        if (h->ATrait(t)) return true;
    return false;
}

// A participle reading (a verb or a word of category 206 in mood 32) of
// trait 2681 or 2683.
bool EstParticipe2681Ou2683(Mot* m, void* /*argument*/)
{
    return EstVerbeOu206(m) && (m->DonneModes() & 32) != 0 && (m->ATrait(2681) || m->ATrait(2683));
}

bool EstNomDeGenre(Mot* m, void* genre)
{
    return m->DonneCategorie() == 45 && (m->DonneGenreOctet() & CodeDe(genre)) != 0;
}

bool EstPreposition1258(Mot* m, void* argument)
{
    return EstPreposition(m, argument) && m->ATrait(1258);
}

// A category-4 reading without usage marks.
bool EstCategorie4SansMarques(Mot* m, void* /*argument*/)
{
    return m->DonneCategorie() == 4 && !AMarquesDUsage(m);
}

// Category 35, or known lexeme 269 or 278, but not known lexeme 346.
bool EstSuiteDePronom(Mot* m, void* /*argument*/)
{
    return (m->DonneCategorie() == 35 || m->EstLexie(lexie::pas) || m->EstLexie(lexie::plusNegation)) &&
           !m->EstLexie(lexie::tres);
}

bool EstLectureRelation84(Mot* m, void* categorie)
{
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    return t.lectureRelation84 != nullptr && t.lectureRelation84(m, CodeDe(categorie));
}

// Category 100, or a noun of semantic trait 1711 (known lexeme 794 only
// outside the plural).
bool EstCategorie100OuNom1711(Mot* m, void* /*argument*/)
{
    if (m->DonneCategorie() == 100) return true;
    return m->DonneCategorie() == 45 && m->ATraitSemantique(1711) &&
           (!m->EstLexie(lexie::mai) || m->DonneNombre() != 2);
}

bool EstAdjectifAvantNom(Mot* m, void* /*argument*/)
{
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    return m->DonneCategorie() == 51 && t.adjectifAvantNom != nullptr && t.adjectifAvantNom(m);
}

// A verb of known lexeme 110 that may be read as an auxiliary (category
// 206), outside a compound form.
bool EstVerbeAuxiliaireAmbigu(SArbre* n)
{
    Mot* h = n != nullptr ? n->DonneNoyau() : nullptr;
    return h != nullptr && h->DonneCategorie() == 151 && h->EstLexie(lexie::avoir) && !n->EstFormeComposee() &&
           h->ExisteAutreLectureDeCategorie(206);
}

}  // namespace

bool EstAuxiliaireAmbigu(const typContextePaire& c, const CombiAnalyse& r)
{
    SArbre* gov = c.gouverneur;
    SArbre* dep = c.dependant;
    if (gov == nullptr || dep == nullptr) return false;
    SArbre* depart = nullptr;
    int limite = 0;
    if (!c.voisinCooccurrence && EstVerbeAuxiliaireAmbigu(gov)) {
        if (SArbre::Precede(gov, dep)) {
            if (r.fonction == 74) return false;
            depart = dep;
            limite = 3;
        } else {
            depart = gov;
            limite = 6;
        }
    } else if (EstVerbeAuxiliaireAmbigu(dep) && SArbre::Precede(gov, dep)) {
        depart = dep;
        limite = 6;
    } else {
        return false;
    }
    const Analex* a = dynamic_cast<const Analex*>(depart->DonneNoyau()->DonneAnalex());
    return a != nullptr &&
           a->ChercheMotApres(depart->DonneFin(), EstParticipeOuAuxiliaire, nullptr, false, limite) != nullptr;
}

float FacteurArbre(const typContextePaire& c, CombiAnalyse& r, const typResultatCombinaison& resultat, float* reference,
                   bool finale)
{
    float refLocale = 1.0f;
    if (reference == nullptr) reference = &refLocale;
    SArbre* gov = c.gouverneur;
    SArbre* dep = c.dependant;
    const uint16_t F = c.fonctionArbre != 0 ? c.fonctionArbre : c.fonction;
    const uint16_t R = r.fonction;
    // 1.
    if (gov != nullptr && (gov->DonneMarquesEtat() & 2) != 0) return 0.0f;
    float f = 1.0f;
    Mot* tg = gov != nullptr ? gov->DonneNoyau() : nullptr;
    Mot* td = dep != nullptr ? dep->DonneNoyau() : nullptr;
    // 2. A governor inside a longer locution with a complement clause right
    // after it and no determiner before it.
    if (R == 85 && tg != nullptr && dep != nullptr && dep->DonneCategorie() == 405 &&
        tg->DonneFin() == dep->DonneDebut() && gov->AMotEnglobant(EstLocutionPlusLongue, tg) &&
        dep->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227) &&
        gov->ChercheMotPrecedent(EstDeterminantOuAdjectifDetermine, nullptr) == nullptr)
        return 0.0f;
    // 3.
    if (EstDansLocution798(dep) || EstDansLocution798(gov)) return 0.0f;
    // 4. Branch on the relation and the function.
    if (R == 137) {
        if ((F == 45 || F == 46) && dep != nullptr &&
            ((dep->DonneMarques() & (1ULL << 21)) != 0 || EstNoyauAdjectifDeDegre(dep)))
            return 0.0f;
        if (F == 137 && PoidsAnalyseur() <= 64) {
            if (finale) AjouteDrapeaux(r, kCombiFinale);
            return 0.0f;
        }
        f = FacteurNominal(c, r, F, gov, tg, reference);
        if (f == 0.0f) return 0.0f;
    } else if (R == 45) {
        if (dep != nullptr && (dep->DonneMarques() & (1ULL << 21)) != 0) return 0.0f;
        if (c.secondDependant != nullptr && c.motSecondDependant != nullptr) {
            f = FacteurNominal(c, r, F, c.secondDependant, c.motSecondDependant, reference);
        } else {
            int n = Unites(c, r, true, TousLesFils);
            if (F == 46) --n;
            f = Degressif(n < 0 ? 0 : n);
        }
        if (f == 0.0f) return 0.0f;
    } else if (F == 15 || F == 192) {
        return 0.0f;
    } else if (F == 85) {
        const int n = Unites(c, r, false, FiltreFonction85);
        if (n > 5) return 0.0f;
        f = std::pow(0.4f, static_cast<float>(n));
        // Node B's adjective complement (its last conjunct for a
        // coordination).
        SArbre* adjectif = c.noeudB != nullptr ? c.noeudB->DonneFilsDroitDeFonction(137) : nullptr;
        if (adjectif != nullptr && adjectif->EstCoordination())
            adjectif = static_cast<Coordonnant*>(adjectif)->DonneDernierCoordonne();
        const bool classe636 = c.noeudA != nullptr && EstCategorieDeClasse(c.noeudA->DonneCategorie(), 636);
        if (adjectif != nullptr) {
            // Of category 286, it rules out a complement of class 636 or of
            // category 437.
            if (adjectif->DonneCategorie() == 286 && c.noeudA != nullptr &&
                (classe636 || c.noeudA->DonneCategorie() == 437))
                return 0.0f;
            // Alone, it rules out a complement of class 636 without a
            // determiner when it may be read as a participle of trait 2681
            // or 2683.
            Mot* ta = adjectif->DonneNoyau();
            if (classe636 && (DrapeauxDe(r) & kCombiSansDeterminant) != 0 && adjectif->SansFilsSignificatif(true) &&
                ta != nullptr && ta->ChercheAutreLecture(EstParticipe2681Ou2683, nullptr) != nullptr)
                return 0.0f;
        }
        // (a) a word B of trait 1421 with a word A that may be an adjective
        // before a noun, and (b) an adjective complement that agrees with a
        // noun before a preposition before node B rather than with node B.
        Mot* teteA = c.noeudA != nullptr ? c.noeudA->DonneNoyau() : nullptr;
        Mot* teteB = c.noeudB != nullptr ? c.noeudB->DonneNoyau() : nullptr;
        const bool a = teteB != nullptr && teteB->ATrait(1421) && teteA != nullptr &&
                       teteA->ExisteAutreLectureDeCategorie(51) && teteA->ChercheMotSuivant(EstNom, nullptr) != nullptr;
        if (a && adjectif != nullptr && BAvantA(r)) {
            const uint16_t genre = adjectif->DonneGenre();
            Mot* preposition = c.noeudB->ChercheMotPrecedent(EstPrepositionPleine, nullptr);
            if ((c.noeudB->DonneGenreOctet(false) & genre) == 0 && preposition != nullptr &&
                preposition->ChercheMotPrecedent(EstNomDeGenre, Code(genre)) != nullptr)
                return 0.0f;
        }
    } else if (R == 270) {
        if (F != 270) {
            f = 1.0f;
        } else if (c.noeudB != nullptr && c.noeudA != nullptr && c.noeudB->DonneNoyau() != nullptr &&
                   c.noeudB->DonneNoyau()->DonneFin() <= c.noeudA->DonneDebut()) {
            // The verb before its subject: whole for a head with an inversion
            // trait right before it, else kept at a quarter after a relative.
            Mot* teteB = c.noeudB->DonneNoyau();
            if (teteB != nullptr && VerbeDIncise(teteB) && teteB->DonneFin() == c.noeudA->DonneDebut())
                f = 1.0f;
            else
                f = tg != nullptr && tg->ChercheMotPrecedent(EstRelatif, nullptr) != nullptr ? 0.25f : 0.0f;
        } else {
            Mot* prep = c.noeudA != nullptr ? c.noeudA->ChercheMotPrecedent(EstPreposition, nullptr) : nullptr;
            f = prep != nullptr && prep->DonneCategorie() != 8 ? 0.0f : 1.0f;
        }
        if (f == 0.0f) return 0.0f;
        if (F == 270 || F == 248) {
            f *= AccordAvecCoordination(c, FacteurAccord);
            if (f == 0.0f) return 0.0f;
        }
    } else if (R == 74) {
        if (F == 206 && gov != nullptr && gov->DonneAuxiliaire206Lexie185() != nullptr) return 0.0f;
        const bool nominal = F == 74 || F == 272 || F == 273;
        SArbre* A = c.noeudA;
        SArbre* B = c.noeudB;
        if (nominal && A != nullptr && B != nullptr && B->EstCoordination() && SArbre::Precede(B, A) &&
            !B->EstDernierElement() && !B->DonneNoeudDesFils()->SansFilsDroit(false))
            return 0.0f;
        if (F == 74 && A != nullptr && B != nullptr) {
            // A plural determiner of trait 1064 before an object of a verb
            // that calls for it.
            SArbre* d = A->DonneFilsGaucheDeFonction(fonction::determinant);
            if (d != nullptr && d->DonneNombre() == 2 && d->DonneNoyau() != nullptr && d->DonneNoyau()->ATrait(1064) &&
                B->EstVerbe() && (B->DonneModes() & 8) == 0 && B->ACooccurrence(2537, 4, 0, false, false))
                f = 0.7f;
        }
        // 1. An object whose determiner has a left child of function 115,
        // after a noun.
        if (nominal && A != nullptr && r.fin2 <= A->DonneDebut()) {
            SArbre* d = A->DonneFilsDeFonction(fonction::determinant);
            if (d != nullptr && d->DonneFilsGaucheDeFonction(fonction::determinantPartitif) != nullptr &&
                A->ChercheMotPrecedent(EstNom, nullptr) != nullptr)
                return 0.0f;
        }
        // 2. A dependant before its governor, an infinitive after it.
        if (gov != nullptr && dep != nullptr && SArbre::Precede(dep, gov) &&
            gov->ChercheMotSuivant(EstInfinitif, nullptr) != nullptr)
            return 0.0f;
        // 3.
        if (nominal && gov != nullptr && (gov->DonneMarques() & (1ULL << 8)) != 0 &&
            gov->DonneFilsDroitDeFonction(245) != nullptr && gov->DonneFilsGaucheDeFonction(187) == nullptr) {
            bool garde = false;
            if (gov->DonneModes() == 16) {
                Mot* l = gov->ChercheMotPrecedent(EstLectureVerbale, nullptr);
                if (l != nullptr && EstParticipeOuAuxiliaire(l, nullptr))
                    l = l->ChercheMotPrecedent(EstDeCategorie, Code(206));
                garde = l != nullptr && l->ChercheMotPrecedent(EstDeLexie, Code(242)) != nullptr;
            }
            if (!garde) return 0.0f;
        }
        // 4.
        if (nominal) {
            const int n = Unites(c, r, true, FilsSansMarques20Et21);
            if (n > 7) return 0.0f;
            f *= Degressif(n);
            if (td != nullptr && td->ATraitSemantiqueQualifie(1862, 0) &&
                dep->ChercheMotPrecedent(EstPreposition1258, nullptr) != nullptr)
                return 0.0f;
        }
        // 5.
        if (F == 248 && DonneTestsCombinaisons().noeudExclu != nullptr && dep != nullptr &&
            DonneTestsCombinaisons().noeudExclu(dep))
            return 0.0f;
        // 6.
        if (r.categorie2 == 45 && (c.demandes & 2) == 0 && dep != nullptr) {
            const bool d = dep->ADeterminant() ||
                           (F != 248 ? dep->IntroducteurEstDeCategorie(6)
                                     : dep->ChercheMotPrecedent(EstPrepositionPleine, nullptr) != nullptr) ||
                           dep->EstCoordinationDeSorte16();
            const bool bit7 = (DrapeauxDe(r) & kCombiSansDeterminant) != 0;
            if (d == bit7) {
                if (F == 248 && d) return 0.0f;
                f *= 0.2f;
            }
        }
        // 7.
        if (gov != nullptr && (gov->DonneMarques() & 2) != 0)
            f *= AccordAvecCoordination(c, FacteurAccord);
        else if (F == 248 && gov != nullptr && gov->EstFormeComposee())
            f *= AccordAvecCoordination(c, FacteurAccordVerbe);
        if (f == 0.0f) return 0.0f;
    } else if (F == 248) {
        f = 1.0f;
    } else if (R == 23 || R == 59) {
        f = 1.0f;
        // A pronoun that may hide a reading of category 4, 10 or 12 to 17.
        if (r.categorie2 == 35 && dep != nullptr && dep->AAutreLectureMemeEtendue(EstCategorieEntre, nullptr)) {
            const int pourcentage = PoidsAnalyseur() * 100 / 128;
            if (pourcentage <= 70 && ALectureMemeEtendue(dep, EstCategorie4SansMarques, nullptr))
                f = gov != nullptr && gov->AAutreLectureMemeEtendue(Toute, nullptr) ? 0.2f : 1.0f;
            AjouteDrapeaux(r, kCombiMotExcuse);
        }
        if (r.categorie2 == 35 && gov != nullptr && dep != nullptr) {
            const bool suite = SArbre::Precede(gov, dep) &&
                               dep->ChercheMotSuivant(EstSuiteDePronom, nullptr) != nullptr &&
                               dep->ChercheMotSuivant(EstCategorieEntre, nullptr) == nullptr;
            const bool infinitif = gov->EstVerbe() && gov->DonneModes() == 16 && PoidsAnalyseur() <= 64;
            if (suite || infinitif) return 0.0f;
        }
    } else if (R == 57 || R == 77 || R == 78) {
        if (r.debut1 < r.debut2) {
            if (PoidsAnalyseur() < 109) return 0.0f;
            f = 0.25f;
        }
        if (!(r.debut1 < r.debut2 && F == 248)) {
            const int n = Unites(c, r, true, FilsSansMarques20Et21);
            if (n > 8) return 0.0f;
            for (int i = 0; i < n; ++i) f *= i == 0 ? 0.85f : 0.7f;
        }
    } else if (R == 84 || R == 87) {
        f = 1.0f;
        const uint16_t cd = dep != nullptr ? dep->DonneCategorie() : 0;
        if ((cd == 424 || cd == 420) && ALectureMemeEtendue(gov, EstLectureRelation84, Code(cd)))
            AjouteDrapeaux(r, kCombiPredicatMot);
    } else {
        f = 1.0f;
    }
    // 5. Final weighting.
    if (EstAuxiliaireAmbigu(c, r)) f *= 0.05f;
    if (tg != nullptr && tg->ANiveau1A5() && tg->DonneNiveau() != 1) f *= 0.04f;
    if (td != nullptr && td->ANiveau1A5()) f *= td->DonneNiveau() == 1 && td->DonneCategorie() == 151 ? 0.1f : 0.04f;
    if (resultat.marqueCoordination && resultat.membre != 0 && c.noeudA != nullptr && c.noeudA->EstCoordination() &&
        !c.noeudA->EstPremierElement())
        f *= 0.1f;
    if (c.noeudA != nullptr && c.noeudA->EstCoordination() && c.noeudA->ADrapeauCoordination5() &&
        !c.noeudA->EstPremierElement() && r.debut2 < r.debut1 && r.categorie2 != 51)
        return 0.0f;
    // The determiner-less dependant of known lexeme 519 right after its
    // complement of known lexeme 446 counts only in a full-weight analysis.
    if (td != nullptr && td->EstLexie(lexie::chose) && PoidsAnalyseur() < 128 && !dep->ADeterminant()) {
        SArbre* g = dep->DonneFilsGaucheDeFonction(138);
        if (g != nullptr && g->DonneNoyau() != nullptr && g->DonneNoyau()->EstLexie(lexie::autreAdjectif) &&
            g->EstImmediatementAvant(dep))
            return 0.0f;
    }
    // A masculine singular dependant of category 208 that may be read as
    // known lexeme 565 before a word of category 100 or a noun of trait 1711.
    if (td != nullptr && td->DonneCategorie() == 208 && dep->DonneNombre() == 1 && dep->DonneGenre() == 1 &&
        dep->AAutreLectureMemeEtendue(EstDeLexie, Code(565)) &&
        dep->ChercheMotSuivant(EstCategorie100OuNom1711, nullptr) != nullptr)
        return 0.0f;
    // A noun of semantic trait 1547 that may be an adjective of the same
    // trait, with a dependant of trait 998.
    if ((F == 137 || F == 36) && tg != nullptr && td != nullptr && tg->DonneCategorie() == 45 &&
        tg->ATraitSemantique(1547)) {
        Mot* adjectifG = tg->ChercheLectureDeCategorie(51);
        Mot* adjectifD = td->ChercheLectureDeCategorie(51);
        if (adjectifG != nullptr && adjectifG->ATraitSemantique(1547) &&
            (td->ATrait(998) || (adjectifD != nullptr && adjectifD->ATrait(998))))
            return 0.0f;
    }
    // A verb with an infinitive on its right: its own dependants combine
    // through the infinitive's pair.
    if (!c.parcoursPaire && F != 76 && gov != nullptr && gov->EstVerbe() &&
        gov->DonneFilsDroitDeFonction(76) != nullptr)
        return 0.0f;
    // The later word of the pair, a light noun without right child that may
    // be an adjective before a noun.
    if (c.noeudA != nullptr && c.noeudB != nullptr) {
        SArbre* w = SArbre::Precede(c.noeudB, c.noeudA) ? c.noeudA : c.noeudB;
        Mot* v = w->DonneNoyau();
        if (v != nullptr && v->DonneCategorie() == 45 && v->DonnePoids() != 128 && w->SansFilsDroit(false) &&
            v->ChercheAutreLecture(EstAdjectifAvantNom, nullptr) != nullptr &&
            v->ChercheMotSuivant(EstNom, nullptr) != nullptr)
            return 0.0f;
    }
    if ((tg != nullptr && tg->AIndicateurs(0x200000)) || (td != nullptr && td->AIndicateurs(0x200000))) return 0.0f;
    // An ordinal after its governor, right after a number.
    if (r.categorie2 == 73 && gov != nullptr && td != nullptr && SArbre::Precede(gov, dep) &&
        dep->SansFilsGauche(false) && td->ChercheMotPrecedent(EstDeCategorie, Code(69)) != nullptr)
        return 0.0f;
    if (F == 267) {
        AjouteDrapeaux(r, kCombiCompareSecond);
        if (c.noeudA != nullptr && c.noeudA->EstCoordination() && !c.noeudA->EstDernierElement())
            f = c.noeudA->EstCoordinationDeSorte1() ? 0.0f : f * 0.3f;
    } else if (F == 206) {
        AjouteDrapeaux(r, kCombiActive13);
        if (ALectureMemeEtendue(c.noeudA, EstCategorieEntre, nullptr)) AjouteDrapeaux(r, kCombiMotExcuse);
    }
    if (f < 0.04f) return 0.0f;
    return f;
}
