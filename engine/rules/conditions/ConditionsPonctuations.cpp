// The conditions of the punctuation marks, dashes, typographic symbols and
// repeated interjections: the interruption mark (function 239), the
// repeated interjection (254), the symbols and commas that join two
// elements (264), the apposition of a date's year or a street's name (266),
// the typographic symbols (274), the inserted elements between dashes (281,
// 282) and the comma pauses (294-296).
//
// The operations under their names here: "same lexeme" is
// Mot::MemeLexieHorsListeC, the dash word's reading mark Mot::EstOuvrant,
// "no children" SArbre::SansFilsSignificatif (the bool: commas skipped), "no
// right children" SArbre::SansFilsDroit, "every right (left) child of one of
// the functions" SArbre::FonctionsFilsDroitsParmi (Gauches), "a word
// starting where the node ends" SArbre::ChercheMotSuivant, "a word ending
// where the node starts" SArbre::ChercheMotPrecedent, the word count of a
// node SArbre::NonAnalyseDansSousArbreBis, the right edge reaching a node
// SArbre::BordDroitSatisfait, a neutral node SansMarques18F00000.

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/AppositionApresPause.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

template <uint16_t C>
bool MotDeCategorie(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(C, false);
}

// A determined cardinal head: refused otherwise; lowered to 85 % when it
// has right children.
bool PondereSiDetermineCardinal(SArbre* noeud)
{
    if (!DeterminantEstCardinalNonChiffre(noeud)) return false;
    PondereCandidat(85, !noeud->SansFilsDroit(false));
    return true;
}

// An inserted element still open: a right child of function 51 of category
// 269 without its closing dash (a right child of function 281).
bool EstIntercaleOuvert(SArbre* noeud)
{
    SArbre* fils = FilsDroit(noeud, fonction::incise);
    return fils != nullptr && fils->DonneCategorie() == 269 && FilsDroit(fils, 281) == nullptr;
}

// A strong punctuation word: category 180, 187 or 185, or lexeme 370.
bool MotEstPonctuationForte(const Mot* mot)
{
    return mot != nullptr && (mot->EstCategorie(180, false) || mot->EstCategorie(187, false) ||
                              mot->EstCategorie(185, false) || mot->EstLexie(370));
}

// The typographic symbols of the categories 190-193, 195, 204 and 197.
bool MotEstSymboleTypographiqueParmi(const Mot* mot)
{
    if (mot == nullptr) return false;
    for (uint16_t c : {190, 191, 192, 193, 195, 204, 197})
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

bool SurMotVirgule(Mot* mot, void* /*argument*/)
{
    return MotEstVirgule(mot);
}

// A conjunction of the kinds of MotEstConjonction157_164_168 preceded by a
// comma.
bool MotCoordonnantApresVirgule(Mot* mot, void* /*argument*/)
{
    return MotEstConjonction157_164_168(mot) && mot->ChercheMotPrecedent(&SurMotVirgule, nullptr) != nullptr;
}

// A coordination whose last conjunct follows a conjunction after a comma.
bool EstCoordinationApresVirgule(SArbre* noeud)
{
    Coordonnant* coordination = outils_noeud::CommeCoordination(noeud);
    if (coordination == nullptr) return false;
    SArbre* dernier = coordination->DonneDernierCoordonne();
    return dernier != nullptr && dernier->ChercheMotPrecedent(&MotCoordonnantApresVirgule, nullptr) != nullptr;
}

// A symbol at or after its head: accepted with children of its own, else
// when no typographic symbol follows it.
bool SymboleApresTeteAdmis(SArbre* symbole)
{
    if (symbole->DonneNbFils() > 0) return true;
    return !lectures_noeud::Apres<&MotEstSymboleTypographiqueParmi>(symbole);
}

}  // namespace

// ---- The interruption mark and the repeated interjection. ----

bool Cond239Interruption(SArbre* tete, SArbre* dependant)
{
    if (!ATrait(dependant, 1234)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if (!dependant->EstEnFinDePhrase()) {
        if (categorie == 180) return false;
    } else if (categorie != 48) {
        return false;
    }
    if (categorie == 184) return false;
    if (EstPropositionIntroduiteAdmise(tete, nullptr, true)) {
        MetsCategorieCandidat(342);
        return true;
    }
    if (!tete->SansFilsSignificatif(false)) return false;
    MetsCategorieCandidat(categorie);
    return true;
}

bool Cond254RepetitionInterjection(SArbre* tete, SArbre* dependant)
{
    const Mot* a = Noyau(tete);
    const Mot* b = Noyau(dependant);
    if (a == nullptr || b == nullptr || !a->MemeLexieHorsListeC(b)) return false;
    if (!tete->SansFilsSignificatif(false) || !dependant->SansFilsSignificatif(true)) return false;
    return a->ATrait(1098) && b->ATrait(1098);
}

// ---- The symbols and commas that join two elements (264). ----

bool Cond264Symbole510(SArbre* tete, SArbre* /*dependant*/)
{
    return PondereSiDetermineCardinal(tete);
}

bool Cond264SymboleTypographique(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneCategorie() != 196 || !dependant->SansFilsSignificatif(false)) return false;
    return PondereSiDetermineCardinal(tete);
}

bool Cond264VirguleOuSymboleApresNom(SArbre* tete, SArbre* /*dependant*/)
{
    if (!NoyauATrait1177Et1127Ou1247(tete)) return false;
    if (tete->DonneCategorie() == 45 && !(ATrait(tete, 1127) && ATrait(tete, 990))) return false;
    return ComplementsParmi138_40_193AvecLexie515(tete);
}

bool Cond264Symbole196OuTiret(SArbre* tete, SArbre* dependant)
{
    if (EstDeterminantNumeral(tete)) return false;
    const Mot* mot = Noyau(tete);
    if (mot == nullptr || (mot->DonneCategorie() >= 176 && mot->DonneCategorie() <= 197)) return false;
    // A determined cardinal is refused, its weighting kept.
    if (PondereSiDetermineCardinal(tete)) return false;
    PondereCandidat(60, !tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 266));
    return dependant->SansFilsSignificatif(false) &&
           tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 138, 23, 59);
}

// ---- The apposition of a year or a street's name (266). ----

bool Cond266Apposition510(SArbre* tete, SArbre* dependant)
{
    PondereCandidat(50, FilsDroit(tete, 36) != nullptr);
    PondereCandidat(85, !tete->SansFilsDroit(false));
    const Mot* a = Noyau(tete);
    const Mot* b = Noyau(dependant);
    if (a == nullptr || b == nullptr) return false;
    if (a->DonneCategorie() == b->DonneCategorie()) {
        if (!a->MemeLexieHorsListeC(b)) return true;
        if (a->DonneCategorie() == 45) return false;
        return !EstCategorieDeClasse(tete->DonneCategorie(), 632);
    }
    if (tete->EstCardinal() && b->EstCategorie(45, false)) return true;
    if (a->EstCategorie(51, false) && b->EstCategorie(208, false)) return true;
    if (a->EstCategorie(208, false)) return b->EstCategorie(51, false);
    return false;
}

// ---- The typographic symbols (274). ----

bool Cond274Symbole(SArbre* tete, SArbre* symbole)
{
    if (!symbole->SansFilsSignificatif(false) || tete->DonneNbFils() > 0) return false;
    const Mot* ms = Noyau(symbole);
    const Mot* mt = Noyau(tete);
    if (ms == nullptr || mt == nullptr) return false;
    if (ms->EstCategorie(197, false) && (ms->EstLexie(370) || EstTiretOuSymboleTiret(symbole))) return false;
    const bool apres = symbole->DonneDebut() >= tete->DonneDebut();
    if (MotEstSymboleTypographiqueParmi(ms) && mt->EstCategorie(179, false)) {
        if (tete->DonneDebut() < symbole->DonneDebut() && mt->EstOuvrant() &&
            lectures_noeud::Apres<&MotEstParentheseNonMarquee303>(symbole))
            return false;
        if (apres) return SymboleApresTeteAdmis(symbole);
        if (!mt->EstOuvrant() && lectures_noeud::Avant<&MotEstParentheseMarquee303>(symbole)) return false;
    }
    if (apres) return SymboleApresTeteAdmis(symbole);
    if (ms->EstCategorie(192, false) && tete->DonneCategorie() == 100) return true;
    if (!ms->EstCategorie(190, false) && !ms->EstCategorie(195, false) && !ms->EstCategorie(204, false) &&
        !ms->EstCategorie(192, false))
        return true;
    return symbole->EstEnDebutDePhrase();
}

// ---- The inserted elements between dashes (281, 282). ----

bool Cond281Intercalaire(SArbre* tete, SArbre* dependant)
{
    const bool classe629 = EstCategorieDeClasse(dependant->DonneCategorie(), 629);
    SArbre* s = FilsGauche(tete, classe629 ? 203 : 282);
    if (outils_noeud::EstLexie(tete, 1011) && s != nullptr && tete->FonctionsFilsParmi(nullptr, nullptr, false, 203))
        return false;
    const Mot* md = Noyau(dependant);
    if (md == nullptr || md->EstOuvrant() || s == nullptr || !DelimiteursAssortis(s, dependant)) return false;
    switch (tete->DonneCategorie()) {
        case 538: MetsCategorieCandidat(265); break;
        case 539: MetsCategorieCandidat(266); break;
        case 540: MetsCategorieCandidat(267); break;
        case 543: MetsCategorieCandidat(268); break;
        case 544: MetsCategorieCandidat(269); break;
        default: break;
    }
    return true;
}

bool Cond282TiretAvant(SArbre* tete, SArbre* tiret)
{
    if (!EstTiretOuSymboleTiret(tiret) || tiret->EstEnDebutDePhrase()) return false;
    const Mot* mot = Noyau(tiret);
    if (mot == nullptr || !mot->EstOuvrant()) return false;
    if (EstIntercaleOuvert(tete) || tete->BordDroitSatisfait(&EstIntercaleOuvert)) return false;
    if (tete->FinitLaPhrase()) return true;
    return lectures_noeud::Apres<&MotEstPonctuationForte>(tete);
}

bool Cond282TiretOuvrant(SArbre* tete, SArbre* tiret)
{
    const Mot* mot = Noyau(tiret);
    if (mot == nullptr || !mot->EstOuvrant() || !EstTiretOuSymboleTiret(tiret) || tiret->EstEnDebutDePhrase())
        return false;
    if (FilsGauche(tete, 203) != nullptr) return false;
    if (mot->EstCategorie(188, false) && lectures_noeud::Apres<&MotDeCategorie<188>>(tete)) return true;
    if (MotEstSymboleTiret(mot)) return lectures_noeud::Apres<&MotEstSymboleTiret>(tete);
    return false;
}

// ---- The comma pauses (294-296). ----

bool Cond294VirguleNumero(SArbre* tete, SArbre* virgule)
{
    if (!EstNumeroAvecComplementsAdmis(tete)) return false;
    if (virgule->DonneDebut() < tete->DonneDebut()) return !lectures_noeud::Apres<&MotDeCategorie<196>>(tete);
    return !lectures_noeud::Avant<&MotDeCategorie<196>>(tete);
}

bool Cond294VirguleInterjection(SArbre* tete, SArbre* /*virgule*/)
{
    if (!tete->EstEnDebutDePhrase()) return false;
    return ATrait(tete, 1346);
}

bool Cond295VirguleAvant(SArbre* tete, SArbre* /*virgule*/)
{
    AjouteMarquesSecondairesARetirer(0x40);
    if (tete->DonneCategorie() == 342 && outils_noeud::AMarque(FilsGauche(tete, fonction::sujet), 0x400000))
        return false;
    if (outils_noeud::AMarque(tete, 0x100000)) return true;
    if (tete->DonneCategorie() != 359) return false;
    return !tete->EstEnFinDePhrase();
}

bool Cond296VirgulePonctuation(SArbre* tete, SArbre* virgule)
{
    return outils_noeud::Contigus(virgule, tete);
}

bool Cond296VirguleApresNom(SArbre* tete, SArbre* virgule)
{
    if (EstEnDebutTrait1177AvecAutreEnFin(tete, virgule) || virgule->EstEnFinDePhrase()) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 119) return false;
    if (categorie == 109 && !(tete->DonnePersonnes() == 4 && tete->SansFilsSignificatif(false))) return false;
    if (categorie == 71 || NoyauPeutAvoirSemantique1674(tete) || ArbreValeur149EtTailleEgale2(tete)) return false;
    if (tete->UnFilsDroitSatisfait([](SArbre* f) { return !SansMarques18F00000(f); })) return false;
    if (tete->UnFilsDroitSatisfaitDansSousArbre(&EstCoordinationApresVirgule)) return false;
    if (!EstEnDebutOuPrecedeDeFrontiere(tete, false)) return false;
    PondereCandidat(85, tete->NonAnalyseDansSousArbreBis() <= 3);
    PondereCandidat(75, categorie == 276);
    return true;
}

bool Cond296VirguleDate(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneCategorie() == 180 && !ATrait(dependant, 1231)) return false;
    return dependant->EstEnFinDePhrase() && tete->DonneDebut() == 0;
}
