// The links of the complement functions 82, 84, 85, 87 and 91: «que» used
// for «dont», a plural complement after a collective, «équivalent à»,
// redundant complements, the «il est» construction, the preposition of an
// infinitive complement, «pour» replaced by «de» after an interjection,
// the gender by meaning and the number a governor requires of its
// complement.

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordAdjectifCouleur.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/PleonasmesComplement.h"
#include "engine/rules/donnees/GroupesNombresAdverbes.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// Every message composer here receives its nodes through this helper, as an opaque pointer to the
// node that holds their children. n is dereferenced unchecked, so callers must rule out an absent
// node first.
const void* R(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// A plain node, or a coordination while it presents its first conjunct.
bool PresentePremierCoordonne(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c == nullptr || c->DonneIndiceCoordonne() == 0;
}

// 2. Functions 85 and 87.
void VerifieComplementDeNom(const typCadreNoeud* lien, SArbre* g, SArbre* c, SArbre* introducteur)
{
    // A complement of category 469 is judged on «que» alone: the branch returns even when no
    // message is raised, so neither the plural step nor the pleonasm check below is reached.
    if (c->DonneCategorie() == 469) {
        SArbre* q = FilsGauche(c, 96);
        if (NoyauEstLexie673Ou803(g) && PresentePremierCoordonne(c) && AvecNoyau(q)) {
            typContexte m;
            ComposeQueAuLieuDeDont(m, R(q));
            SignaleAvecValeurs(q, kQueAuLieuDeDont, m);
        }
        return;
    }
    SArbre* k = Fils(c, 85);
    SArbre* fils = nullptr;
    // Number is a mask, 1 for singular and 2 for plural. A form readable as both gives 3 and is
    // left alone; just a settled singular is put in the plural and reported.
    if (ATrait(c, 1419) && AvecNoyau(k) && c->FonctionsFilsParmi(&fils, nullptr, false, 85, 227) &&
        c->DonneNombre() == 1) {
        AccordeEnNombre(c, 2, false);
        typContexte m;
        ComposeComplementDePlurielPuisquePlusieurs(m, R(c), R(c), R(k));
        SignaleAvecValeurs(c, kComplementDePlurielPuisquePlusieurs, m);
    }
    SignalePleonasmeComplement(lien, g, introducteur);
}

// 3. Functions 82 and 84, before their own steps.
void VerifieComplementDAdjectif(SArbre* g, SArbre* c)
{
    typContexte m;
    if (EstLexie(g, lexie::equivalent) && (DeClasse(c, 634) || DeCategorie(c, {420, 451}))) {
        ComposeEquivalentSuiviDeA(m, R(g));
        SignaleAvecValeurs(g, kEquivalentSuiviDeA, m);
    }
    if (EstLexie(g, 1182) && EstLexie(c, lexie::pouvoir)) {
        DonneServicesReglesPhrase().SignalePleonasme(g, c, 2, true, false);
    } else if (EstLexie(g, 1075) && c->DonneCategorie() == 346) {
        SArbre* r = FilsGauche(c, 173);
        if (!AvecNoyau(r)) r = c;
        typContexte n;
        ComposeComplementImpliciteDansAdjectif(n, R(c), R(g), R(c), R(g));
        SignaleAvecValeurs(r, kComplementImpliciteDansAdjectif, n);
    }
}

// 5. The preposition of an infinitive complement (functions 84 and 87).
void VerifiePrepositionInfinitif(uint16_t f, uint16_t pf, SArbre* g, SArbre* c, SArbre* introducteur)
{
    // Exact equality: a form that carries another mode beside the infinitive, such as 16 + 8 = 24,
    // is passed over.
    if (c->DonneModes() != 16 || !PermetReglesNiveau1Strict()) return;
    const bool a = NoyauATrait2529Ou2474(g);
    const bool de = NoyauATrait2532Ou2467(g);
    const char* texte = "une préposition"_mr;
    uint16_t numero = 491;
    // Both tests true names the two prepositions and keeps 491; neither true also keeps 491, with
    // the vague wording. «à» alone gives 492 and «de» alone 493.
    if (a && de) {
        texte = "la préposition \vGà\vg ou \vGde\vg"_mr;
    } else if (a) {
        texte = "la préposition \vGà\vg"_mr;
        numero = 492;
    } else if (de) {
        texte = "la préposition \vGde\vg"_mr;
        numero = 493;
    }
    if (c->DonneCategorie() == 151 && !ATrait(g, 2525)) {
        typContexte m;
        ComposeInfinitifGeneralementIntroduit(m, R(g), texte);
        // A copy of the shared constant, so that the number chosen above holds for this one
        // message.
        ValeursDetection v = kInfinitifGeneralementIntroduit;
        v.numero = numero;
        SignaleAvecValeurs(c, v, m);
        return;
    }
    // Past this test the governor takes «à» and not «de», so texte can only be the «à» wording.
    // The introducer must exist because the message is placed on it. A complement of category 151
    // whose governor has trait 2525 also ends here, without a message.
    if (f != 84 || c->DonneCategorie() != 424 || de || CouvreLaPhrase(g, c, true) || !a || !AvecNoyau(introducteur))
        return;
    typContexte m;
    ValeursDetection v = kInfinitifDoitEtreIntroduit;
    // Under a link of function 45 the advice is softened: it uses the same composer as the general
    // case above, with gravity 0.
    if (pf == 45) {
        ComposeInfinitifGeneralementIntroduit(m, R(g), texte);
        v.gravite = 0;
    } else {
        ComposeInfinitifDoitEtreIntroduit(m, R(g), texte);
    }
    SignaleAvecValeurs(introducteur, v, m);
}

// 6.2 The gender by meaning of a noun of category 286 and its complement.
void VerifieGenreSelonLeSens(SArbre* g, SArbre* c)
{
    if (!PermetReglesNiveau1Strict() || g->DonneCategorie() != 286 || !DeClasse(c, 636)) return;
    SArbre* e = FilsGauche(c, fonction::determinant);
    if (!AvecNoyau(e) || !NoyauATrait1066EtNombre(e, 2) || !SansMarques18F00000(c)) return;
    if (g->DonneFinNoyau() != c->DonneDebut()) return;
    // Genders are masks compared by intersection: 1 against 2 gives 0 and goes on to the message,
    // while 3 against 2 shares a bit and counts as compatible.
    const uint8_t gg = g->DonneGenreOctet();
    const uint8_t gc = c->DonneGenreOctet();
    // An agreement gender not settled yet tells nothing.
    if (gg == 0 || gc == 0 || (gg & gc) != 0) return;
    SArbre* e2 = FilsGauche(g, fonction::determinant);
    typContexte m;
    if (AvecNoyau(e2)) {
        ComposeGenreSelonLeSensDeterminant(m, R(g), R(c), R(g), R(e2));
        SignaleAvecValeurs(g, kGenreSelonLeSensDeterminant, m);
    } else {
        ComposeGenreSelonLeSens(m, R(g), R(c), R(g));
        SignaleAvecValeurs(g, kGenreSelonLeSens, m);
    }
}

// 6.3 The number a governor requires of its complement.
void VerifieNombreRequisDuComplement(SArbre* g, SArbre* c)
{
    // Value 2275 has priority over 2274, and 2274 over 2291. Once one of them matches, a governor
    // of category 45 skips the check itself but still ends the rule, so the general steps below do
    // not run.
    if (ExigeComplementSelonValeur2275(g, c, false)) {
        if (!EstCategorie(g, 45)) DonneServicesReglesPhrase().VerifieComplementPluriel2275(g, c);
        return;
    }
    uint16_t code = 0;
    if (ExigeComplementSelonValeur2274(g, c, false))
        code = 2274;
    else if (ExigeComplementSelonValeur2291(g, c, false))
        code = 2291;
    if (code != 0) {
        if (!EstCategorie(g, 45)) DonneServicesReglesPhrase().VerifieNombreComplementSelonValeur(g, c, code, 397);
        return;
    }
    if (!DeCategorie(c, {405, 407}) || !NoyauATrait1069HorsSemantique1641Et1668(c) || !NoyauATrait1069DeValeur128(c))
        return;
    const uint16_t nombre = c->DonneNombre();
    // A number of 1 has no plural reading and stops here. Of the rest, 2 is reported when both
    // semantic traits are present, and 3 without them may be settled to singular with no message;
    // a 2 without them is left as it is.
    if ((nombre & 2) == 0) return;
    if (ATraitSemantique(c, 1641) && ATraitSemantique(c, 1668)) {
        if (nombre != 2) return;
        typContexte m;
        ComposeComplementLangueAuSingulier(m, R(c), R(c));
        SignaleAvecValeurs(c, kComplementLangueAuSingulier, m);
        return;
    }
    SArbre* fils = nullptr;
    if (nombre == 3 && c->FonctionsFilsParmi(&fils, nullptr, false, 227)) AccordeEnNombre(c, 1, false);
}

}  // namespace

// The function of the link picks the first checks, then the infinitive test runs for 84 and 87,
// and the gender and number checks close the rule whatever the function. g is the governor and c
// its complement; both need a head word.
void VerifieComplementDe(const typCadreNoeud* lien, SArbre* g, SArbre* c, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, c) || lien == nullptr) return;
    if ((lien->mesDrapeaux & 4) != 0 || c->DonneCategorie() == 239) return;
    const uint16_t f = lien->maFonction;
    const uint16_t pf = lien->monPrecedent != nullptr ? lien->monPrecedent->maFonction : 0;
    SArbre* introducteur = c->DonneIntroducteur();
    // One null test then covers both an absent introducer and one without a head word.
    if (!AvecNoyau(introducteur)) introducteur = nullptr;
    bool infinitif = false;
    if (f == 85 || f == 87) {
        VerifieComplementDeNom(lien, g, c, introducteur);
        infinitif = f == 87;
    } else if (f == 82 || f == 84) {
        VerifieComplementDAdjectif(g, c);
        if (f == 84) {
            // g must open the sentence and c close it, so the adjective and its complement stand
            // alone, with no written «il est» around them.
            if (ATrait(g, 974) && DeCategorie(c, {469, 424}) && g->EstEnDebutDePhrase() && c->EstEnFinDePhrase()) {
                bool genre = false;
                bool nombre = false;
                AccordeAuMasculinSingulierSiVariable(g, genre, nombre);
                // The two flags start false and report what the agreement changed; if nothing
                // changed, there is no message.
                if (genre || nombre) {
                    typContexte m;
                    ComposeIlEstSousEntenduMasculinSingulier(m, R(g), R(g));
                    SignaleAvecValeurs(g, kIlEstSousEntenduMasculinSingulier, m);
                }
            }
            infinitif = true;
        } else {
            VerifieCouleurComposee(g, c);
        }
    } else if (f == 91) {
        if (EstCategorie(g, 1) && ATrait(g, 1346) && c->DonneCategorie() == 436 &&
            EstLexie(introducteur, lexie::pour)) {
            introducteur->DonneNoyau()->RemplaceParMotEternel(2, 6);
            typContexte m;
            ComposeInterjectionDePlutotQuePour(m, R(g));
            SignaleAvecValeurs(introducteur, kInterjectionDePlutotQuePour, m);
        }
    }
    if (infinitif) VerifiePrepositionInfinitif(f, pf, g, c, introducteur);
    if (DeCategorie(c, {345, 346, 347}) && EstCategorie(g, 51)) AccordeGenreAvecReciproque(c, g);
    VerifieGenreSelonLeSens(g, c);
    VerifieNombreRequisDuComplement(g, c);
}
