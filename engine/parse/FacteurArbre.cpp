// The weight of a combination record by the tree between its two words:
// what separates them (units), their order, agreement and a few structures
// that make the combination unlikely. A step that gives 0 ends with 0.

#include <cmath>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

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

bool EstCategorie108(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 108;
}

bool EstPreposition(Mot* m, void* /*argument*/)
{
    const uint16_t c = m != nullptr ? m->DonneCategorie() : 0;
    return c == 4 || c == 5 || c == 8;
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

// The nominal factor of a node and its head word (relations 137 and 45).
float FacteurNominal(const typContextePaire& c, const CombiAnalyse& r, SArbre* noeud, Mot* tete, float* reference)
{
    SArbre* dep = c.dependant;
    Mot* teteDep = dep != nullptr ? dep->DonneNoyau() : nullptr;
    float f = 1.0f;
    bool accordFaible = false;
    // 1.
    if (BAvantA(r) && (c.noeudA == nullptr || !c.noeudA->CommenceParVirgule())) {
        int n = Unites(c, r, true, TousLesFils);
        if (c.fonction == 46) --n;
        if (n < 0) n = 0;
        f = Degressif(n);
        if (f == 0.0f) return 0.0f;
        if (n > 0 && c.gouverneur != nullptr && teteDep != nullptr) {
            int nd;
            const typFils* e = c.gouverneur->DonneNoeudDesFils()->DonneEntrees();
            nd = c.gouverneur->DonneNoeudDesFils()->DonneNbFils();
            for (int i = 0; i < nd && !accordFaible; ++i) {
                Mot* m = e[i].monFils->DonneNoyau();
                accordFaible = e[i].A(typFils::kDroite) && m != nullptr && m->DonneCategorie() == 45 &&
                               m->DonneGenre() == teteDep->DonneGenre() && m->DonneNombre() == teteDep->DonneNombre();
            }
        }
    }
    (void)tete;
    // 5. Agreement with what the node imposes.
    if (noeud == nullptr || teteDep == nullptr) return f;
    const uint16_t g = noeud->DonneGenre();
    const uint16_t nb = noeud->DonneNombre();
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

float FacteurAccord(const typContextePaire& c, SArbre* noeud)
{
    if (c.gouverneur == nullptr || noeud == nullptr) return 1.0f;
    float f = (c.gouverneur->DonneNombre() & noeud->DonneNombreOctet()) != 0 ? 1.0f : 0.04f;
    if (DonneAuxiliaireEllipse(c.gouverneur) != nullptr && (c.gouverneur->DonneGenre() & noeud->DonneGenreOctet()) == 0)
        f *= 0.2f;
    return f;
}

float FacteurAccordVerbe(const typContextePaire& c, SArbre* noeud)
{
    if (c.gouverneur == nullptr || noeud == nullptr) return 1.0f;
    const bool nombre = (c.gouverneur->DonneNombreMotNoyau() & noeud->DonneNombreOctet()) != 0;
    const bool genre = (c.gouverneur->DonneGenre() & noeud->DonneGenreOctet()) != 0;
    return nombre && genre ? 1.0f : nombre || genre ? 0.2f : 0.04f;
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
    // 4. Branch on the relation and the function.
    if (R == 137) {
        if ((F == 45 || F == 46) && dep != nullptr && (dep->DonneMarques() & (1ULL << 21)) != 0) return 0.0f;
        if (F == 137 && PoidsAnalyseur() <= 64) {
            if (finale) AjouteDrapeaux(r, kCombiFinale);
            return 0.0f;
        }
        f = FacteurNominal(c, r, gov, gov != nullptr ? gov->DonneNoyau() : nullptr, reference);
        if (f == 0.0f) return 0.0f;
    } else if (R == 45) {
        if (dep != nullptr && (dep->DonneMarques() & (1ULL << 21)) != 0) return 0.0f;
        if (c.secondDependant != nullptr && c.motSecondDependant != nullptr) {
            f = FacteurNominal(c, r, c.secondDependant, c.motSecondDependant, reference);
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
        // coordination) of category 286 rules out a complement of class 636
        // or of category 437.
        SArbre* adjectif = c.noeudB != nullptr ? c.noeudB->DonneFilsDroitDeFonction(137) : nullptr;
        if (adjectif != nullptr && adjectif->EstCoordination())
            adjectif = static_cast<Coordonnant*>(adjectif)->DonneDernierCoordonne();
        if (adjectif != nullptr && adjectif->DonneCategorie() == 286 && c.noeudA != nullptr &&
            (EstCategorieDeClasse(c.noeudA->DonneCategorie(), 636) || c.noeudA->DonneCategorie() == 437))
            return 0.0f;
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
                f = tg != nullptr && tg->ChercheMotPrecedent(EstCategorie108, nullptr) != nullptr ? 0.25f : 0.0f;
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
        if (F == 206 && gov != nullptr && DonneAuxiliaireEllipse(gov) != nullptr) return 0.0f;
        const bool nominal = F == 74 || F == 272 || F == 273;
        if (nominal) {
            const int n = Unites(c, r, true, FilsSansMarques20Et21);
            if (n > 7) return 0.0f;
            f *= Degressif(n);
        }
        if (F == 248 && DonneTestsCombinaisons().noeudExclu != nullptr && dep != nullptr &&
            DonneTestsCombinaisons().noeudExclu(dep))
            return 0.0f;
        if (r.categorie2 == 45 && (c.demandes & 2) == 0 && dep != nullptr) {
            const bool d = dep->ADeterminant() || (F != 248 && dep->IntroducteurEstDeCategorie(6)) ||
                           dep->EstCoordinationDeSorte16();
            const bool bit7 = (DrapeauxDe(r) & kCombiSansDeterminant) != 0;
            if (d == bit7) {
                if (F == 248 && d) return 0.0f;
                f *= 0.2f;
            }
        }
        if (gov != nullptr && (gov->DonneMarques() & 2) != 0)
            f *= AccordAvecCoordination(c, FacteurAccord);
        else if (F == 248 && gov != nullptr && gov->EstFormeComposee())
            f *= AccordAvecCoordination(c, FacteurAccordVerbe);
        if (f == 0.0f) return 0.0f;
    } else if (F == 248) {
        f = 1.0f;
    } else if (R == 23 || R == 59) {
        f = 1.0f;
        if (r.categorie2 == 35 && gov != nullptr && dep != nullptr && dep->DonneFin() <= gov->DonneDebut()) f = 1.0f;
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
    } else {
        f = 1.0f;
    }
    // 5. Final weighting.
    if (tg != nullptr && tg->ANiveau1A5() && tg->DonneNiveau() != 1) f *= 0.04f;
    if (td != nullptr && td->ANiveau1A5()) f *= td->DonneNiveau() == 1 && td->DonneCategorie() == 151 ? 0.1f : 0.04f;
    if (resultat.marqueCoordination && resultat.membre != 0 && c.noeudA != nullptr && c.noeudA->EstCoordination() &&
        !c.noeudA->EstPremierElement())
        f *= 0.1f;
    // A verb with an infinitive on its right: its own dependants combine
    // through the infinitive's pair.
    if (!c.parcoursPaire && F != 76 && gov != nullptr && gov->EstVerbe() &&
        gov->DonneFilsDroitDeFonction(76) != nullptr)
        return 0.0f;
    // The determiner-less dependant of known lexeme 519 right after its
    // complement of known lexeme 446 counts only in a full-weight analysis.
    if (td != nullptr && td->EstLexie(519) && PoidsAnalyseur() < 128 && !dep->ADeterminant()) {
        SArbre* g = dep->DonneFilsGaucheDeFonction(138);
        if (g != nullptr && g->DonneNoyau() != nullptr && g->DonneNoyau()->EstLexie(446) &&
            g->EstImmediatementAvant(dep))
            return 0.0f;
    }
    if ((tg != nullptr && tg->AIndicateurs(0x200000)) || (td != nullptr && td->AIndicateurs(0x200000))) return 0.0f;
    if (F == 267) {
        AjouteDrapeaux(r, kCombiCompareSecond);
        if (c.noeudA != nullptr && c.noeudA->EstCoordination() && !c.noeudA->EstDernierElement())
            f = c.noeudA->EstCoordinationDeSorte1() ? 0.0f : f * 0.3f;
    } else if (F == 206) {
        AjouteDrapeaux(r, kCombiActive13);
    }
    if (f < 0.04f) return 0.0f;
    return f;
}
