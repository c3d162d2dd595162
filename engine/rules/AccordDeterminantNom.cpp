#include "engine/rules/AccordDeterminantNom.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/lexicon/CodesCategories.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/NomPropreHomographe.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordNombreDeterminant.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/NombreApresQuantite.h"
#include "engine/rules/NombreAvecNumeral.h"
#include "engine/rules/PonderationsDeterminantEpithete.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/DeterminantNom.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyaux;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

namespace {

const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

uint8_t Octet(uint16_t v)
{
    return static_cast<uint8_t>(v);
}

SArbre* NoeudDuCadre(const typCadreNoeud* c)
{
    return c != nullptr ? c->monNoeud : nullptr;
}

bool ToutesLectures(Mot* /*mot*/, void* /*argument*/)
{
    return true;
}

bool EstPreposition(Mot* mot, void* /*argument*/)
{
    return MotEstPreposition(mot);
}

bool LectureDeGenreHomonyme(Mot* mot, void* tete)
{
    return LectureTrait1227Compatible(mot, static_cast<const Mot*>(tete));
}

// A numeral acting as the determiner: a cardinal other than lexeme 1137 and
// worth more than one, or a number in digits or a noun of number.
bool EstDeterminantDeNombre(SArbre* d)
{
    return NoyauEstCardinalHorsLexie1137NonUn(d) || EstCategorie(d, 71) || EstCategorie(d, 76);
}

// «quelques» between the determiner and the noun.
void AccordeAvecQuelques(SArbre* n, SArbre* d)
{
    const uint16_t nn = n->DonneNombre();
    const uint16_t nd = d->DonneNombre();
    if (nn == 3) {
        AccordeEnNombre(n, 2, false);
    } else if (nn == 1 && !n->EstNombreVariable()) {
        typContexte c;
        ComposeQuelquesNomSingulier(c, D(n));
        SignaleAvecValeurs(n, kQuelquesNomSingulier, c);
    } else if (nn == 1) {
        AccordeEnNombre(n, 2, false);
        typContexte c;
        ComposeNomAccordeAvecQuelques(c, D(n));
        SignaleAvecValeurs(n, kNomAccordeAvecQuelques, ATrait(n, 2010) ? 137 : 373, c);
    }
    if (nd == 1) {
        AccordeEnNombre(d, 2, false);
        typContexte c;
        ComposeDeterminantAccordeAvecQuelques(c, D(d), D(n));
        SignaleAvecValeurs(d, kDeterminantAccordeAvecQuelques, c);
    }
}

// An indefinite adjective (category 63) acting as the determiner.
void AccordeAdjectifIndefini(SArbre* n, SArbre* d)
{
    bool heurt = false;
    if (d->DonneGenre() == 2 && EstCoordinationGenreMixte(n) && n->DonneGenre() == 1)
        SignaleCoordinationGenresOpposes(n, d);
    else
        VerifieGenresCompatibles(d, n, true, heurt);
    const uint16_t nd = d->DonneNombre();
    const uint16_t nn = n->DonneNombre();
    uint8_t extra = 0;
    if (nd == nn) {
        if (!heurt) return;
    } else if (nn == 3) {
        AccordeEnNombre(n, Octet(nd), false);
        if (!heurt) return;
    } else if (nd == 1) {
        AccordeEnNombre(n, 1, false);
        typContexte c;
        ComposeIndefiniMemeGenreNombre(c, D(n), D(d));
        SignaleAvecValeurs(n, kIndefiniMemeGenreNombre, c);
        if (!heurt) return;
    } else {
        AccordeEnNombre(d, Octet(nn), false);
        if (n->AAutreLectureMemeEtendue(&ToutesLectures, nullptr) &&
            d->ChercheMotPrecedent(&EstPreposition, nullptr) == nullptr && !d->EstEnDebutDePhrase())
            extra = 15;
    }
    const bool masculin = d->DonneGenre() == 1;
    const bool singulier = d->DonneNombre() == 1;
    const char* quel = masculin ? (singulier ? "n’importe quel"_mr : "n’importe quels"_mr)
                                : (singulier ? "n’importe quelle"_mr : "n’importe quelles"_mr);
    ValeursDetection v = kIndefiniValeurDeDeterminant;
    v.extra = extra;
    typContexte c;
    ComposeIndefiniValeurDeDeterminant(c, D(d), quel, D(n));
    SignaleAvecValeurs(d, v, c);
}

// A plural noun after a singular determiner, the noun the subject of a
// verb of the third person plural only («Le fichiers sont copiés.»): the
// noun and its verb agree, and the determiner is the word to correct.
bool DeterminantSuitLeSujetPluriel(SArbre* n, SArbre* d, const typCadreNoeud* lien)
{
    if (lien == nullptr || n->EstCoordination() || n->DonneNombre() != 2 || d->DonneNombre() != 1) return false;
    const typCadreNoeud* haut = lien->monPrecedent;
    if (haut == nullptr || haut->monNoeud != n || haut->maFonction != fonction::sujet || haut->monPrecedent == nullptr)
        return false;
    SArbre* v = haut->monPrecedent->monNoeud;
    SArbre* verbe = v != nullptr ? v->DonneNoeudVerbal() : nullptr;
    return outils_noeud::AvecNoyau(verbe) && (verbe->DonneModes() & 7) != 0 && verbe->DonneNombre() == 2 &&
           verbe->DonnePersonnes() == 4;
}

// An adjective or a participle epithet of N (functions 137 and 138), as
// the text writes it: never a noun set after N as its complement («des
// fichiers texte»), nor a coordination.
bool EstEpitheteAccordable(const typFils& f)
{
    SArbre* e = f.monFils;
    if ((f.maFonction != 137 && f.maFonction != 138) || !outils_noeud::AvecNoyau(e) || e->EstCoordination())
        return false;
    const uint16_t c = e->DonneNoyau()->DonneCategorie();
    return c == codes_categories::kAdjectif || c == codes_categories::kParticipePasse ||
           c == codes_categories::kParticipeAccorde;
}

// The readings of the word right after a noun, as the text writes them
// (no spelling distance, no reading laid for a confusion or an agreement
// variant: analysis flag 1, level 1 to 4): whether one is an adjective
// or a participle, and the numbers and genders they carry.
struct LecturesSuivantes {
    bool adjectif = false;
    bool autreNombre = false;  // a reading of no single number
    bool autreGenre = false;   // a reading of no single gender
    uint16_t nombres = 0;
    uint16_t genres = 0;
};

bool RecueilleLecture(Mot* mot, void* argument)
{
    auto* l = static_cast<LecturesSuivantes*>(argument);
    if (mot == nullptr || mot->DonneEcart() != 0 || mot->ADrapeauAnalyse1()) return false;
    if (const uint8_t niveau = mot->DonneNiveau(); niveau >= 1 && niveau <= 4) return false;
    const uint16_t c = mot->DonneCategorie();
    if (c == codes_categories::kAdjectif || c == codes_categories::kParticipePasse ||
        c == codes_categories::kParticipeAccorde)
        l->adjectif = true;
    const uint16_t nombre = mot->DonneNombreFige();
    const uint16_t genre = mot->DonneGenreFige();
    if (nombre == 1 || nombre == 2)
        l->nombres |= nombre;
    else
        l->autreNombre = true;
    if (genre == 1 || genre == 2)
        l->genres |= genre;
    else
        l->autreGenre = true;
    return false;
}

// Where the analysis attached no epithet to N (a partial analysis leaves
// them beside it), the word right after N's head word stands for one when
// it reads as an adjective or a participle and every reading of it as
// written carries one number (one gender): «des plateforme informatique»
// (adjective and noun, both singular) tells the singular. 0 otherwise.
uint16_t NombreDuMotSuivant(SArbre* n)
{
    LecturesSuivantes l;
    n->DonneNoyau()->ChercheMotSuivant(&RecueilleLecture, &l);
    if (!l.adjectif || l.autreNombre) return 0;
    return l.nombres == 1 || l.nombres == 2 ? l.nombres : 0;
}

uint16_t GenreDuMotSuivant(SArbre* n)
{
    LecturesSuivantes l;
    n->DonneNoyau()->ChercheMotSuivant(&RecueilleLecture, &l);
    if (!l.adjectif || l.autreGenre) return 0;
    return l.genres == 1 || l.genres == 2 ? l.genres : 0;
}

// Whether N has a child right of its head word (an epithet, a complement):
// the word after the head word is then read by the analysis, not guessed.
// The pieces of a partial analysis that hang under N (function 1) tell no
// relation to it and do not count.
bool AFilsDroit(SArbre* n)
{
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        if (!fils[i].A(typFils::kGauche) && fils[i].maFonction != 1) return true;
    }
    return false;
}

// The number that the words agreeing with the noun group N carry, as the
// text writes them: its adjective and participle epithets (or the word
// after it when N has no child on its right, NombreDuMotSuivant), and the
// finite verb of the third person it is the subject of (LIEN the
// determiner's frame, its previous one N's). 1 or 2 when every such word
// that tells a number tells the same one, 0 when none does or they differ.
uint16_t NombreDesMotsAccordes(SArbre* n, const typCadreNoeud* lien)
{
    uint16_t nombre = 0;
    bool heurt = false;
    const auto compte = [&](uint16_t v) {
        if (v == 0) return;
        if (nombre != 0 && nombre != v) heurt = true;
        nombre = v;
    };
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        if (!EstEpitheteAccordable(fils[i])) continue;
        const uint16_t ne = fils[i].monFils->DonneNombreFige();
        compte(ne == 1 || ne == 2 ? ne : 0);
    }
    const typCadreNoeud* haut = lien != nullptr ? lien->monPrecedent : nullptr;
    if (haut != nullptr && haut->monNoeud == n && haut->maFonction == fonction::sujet &&
        haut->monPrecedent != nullptr) {
        SArbre* v = haut->monPrecedent->monNoeud;
        SArbre* verbe = v != nullptr ? v->DonneNoeudVerbal() : nullptr;
        if (outils_noeud::AvecNoyau(verbe) && (verbe->DonneModes() & 7) != 0 && verbe->DonnePersonnes() == 4) {
            const uint16_t nv = verbe->DonneNombre();
            compte(nv == 1 || nv == 2 ? nv : 0);
        }
    }
    if (!AFilsDroit(n)) compte(NombreDuMotSuivant(n));
    return heurt ? 0 : nombre;
}

// The gender (1 or 2) that N's adjective and participle epithets carry as
// the text writes them, when every one that tells a gender tells the same
// (or the word after it when N has no child on its right,
// GenreDuMotSuivant); 0 otherwise.
uint16_t GenreDesEpithetes(SArbre* n)
{
    uint16_t genre = 0;
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        if (!EstEpitheteAccordable(fils[i])) continue;
        const uint16_t g = fils[i].monFils->DonneGenreFige();
        if (g != 1 && g != 2) continue;
        if (genre != 0 && genre != g) return 0;
        genre = g;
    }
    if (genre == 0 && !AFilsDroit(n)) return GenreDuMotSuivant(n);
    return genre;
}

// A determiner and a noun of different numbers, each of one number
// (1 or 2), neither a coordination: which of the two to change is told
// by the words that agree with the group (NombreDesMotsAccordes). Where
// they side with the noun, the determiner takes the noun's number («la
// nouvelles installations utilisent» → «les», «des plateforme
// informatique» → «une»); where they side with the determiner, the noun
// takes the determiner's («les fichier sont copiés» → «fichiers», «un
// livres intéressant» → «livre»). The side to change must vary in
// number, and a determiner made singular before a noun that elides it is
// left to the general order (its singular form would be the elided one).
// True when the choice was made; false leaves the pair to the general
// order (nombre_determinant::AccordeAvecLeNom), where nothing else tells.
bool AccordeNombreSelonLesMotsAccordes(SArbre* n, SArbre* d, const typCadreNoeud* lien, AccordDeterminantNom& etat)
{
    const uint16_t nn = n->DonneNombre();
    const uint16_t nd = d->DonneNombre();
    if (nn == nd || (nn != 1 && nn != 2) || (nd != 1 && nd != 2)) return false;
    if (n->EstCoordination() || d->EstCoordination() || EstLexie(d, lexie::leur)) return false;
    const uint16_t t = NombreDesMotsAccordes(n, lien);
    if (t == nn && d->EstNombreVariable()) {
        if (nn == 1 && n->DonneNoyau()->PermetElision()) return false;
        AccordeEnNombre(d, Octet(nn), false);
        etat.determinantNombreAccorde = d->DonneNombre() == nn;
        // A plural determiner of both genders made singular takes the
        // noun's gender («des plateforme» → «une»), which the gender block
        // leaves unsettled where the noun has another reading.
        if (const uint16_t g = n->DonneGenre();
            etat.determinantNombreAccorde && d->DonneGenre() == 3 && (g == 1 || g == 2))
            AccordeEnGenre(d, Octet(g), false);
        return etat.determinantNombreAccorde;
    }
    if (t == nd && n->EstNombreVariable()) {
        AccordeEnNombre(n, Octet(nd), false);
        etat.nomNombreAccorde = n->DonneNombre() == nd;
        return etat.nomNombreAccorde;
    }
    return false;
}

}  // namespace

bool AccordeNombreDeLaPaire(SArbre* n, SArbre* d, const typCadreNoeud* lien, uint8_t passe, AccordDeterminantNom& etat)
{
    if (!AvecNoyaux(n, d)) return false;
    SArbre* q = FilsGauche(n, fonction::quantifieur);
    if (q == nullptr) q = FilsGauche(n, fonction::jourDuMois);
    if (q != nullptr) {
        VerifieNombreAvecQuantite(n, d, q, lien, passe);
    } else if (ATrait(d, 1081) || EstCategorie(d, 54)) {
        VerifieNombreNomComptable(n, lien);
    } else if (EstLexie(d, 699) && NoyauATrait1069HorsSemantique1641Et1668(n) && n->DonneNombre() == 1) {
        typContexte c;
        ComposeDeterminantAvecNomPluriel(c, D(d), D(n));
        SignaleAvecValeurs(n, kDeterminantAvecNomPluriel, c);
    } else if (EstDeterminantDeNombre(d)) {
        VerifieNombreAvecNumeral(n, d, lien, passe);
        SignalePleonasmeImplicite(n, d);
    } else if (FilsGauche(n, 233) != nullptr) {
        AccordeAvecQuelques(n, d);
    } else if (EstCategorie(d, 63)) {
        AccordeAdjectifIndefini(n, d);
        return true;
    } else if (EstCategorie(d, 6)) {
        VerifieNombreApresDeEtAdjectif(n, d, lien);
    } else if (const uint16_t nd = d->DonneNombre(), nn = n->DonneNombre();
               nd == 3 || nn == 3 || nd == nn || !NomPropreHomographeAdmet(n, 3, nd)) {
        // A number that only the common homograph of a proper noun refuses
        // is no alarm (NomPropreHomographe).
        // The words that agree with the group tell which side to change
        // first; where they tell nothing, the general order.
        if (AccordeNombreSelonLesMotsAccordes(n, d, lien, etat)) return false;
        if (DeterminantSuitLeSujetPluriel(n, d, lien)) {
            AccordeEnNombre(d, 2, false);
            etat.determinantNombreAccorde = d->DonneNombre() == 2;
        } else {
            nombre_determinant::AccordeAvecLeNom(n, d, etat.determinantNombreAccorde, etat.nomNombreAccorde);
        }
    }
    return false;
}

// The gender of the pair. A determiner whose gender the noun refuses
// takes the noun's gender: the noun keeps the gender of its lexeme («le
// maison» → «la», «la chat», «la chat noir» → «le»). Only a noun that has
// a form of the other gender («chat», «chatte») and whose adjective and
// participle epithets carry the determiner's gender (GenreDesEpithetes)
// takes the determiner's instead («la chat noire» → «chatte», «le
// chienne noir» → «chien»).
bool AccordeGenreDeLaPaire(SArbre* n, SArbre* d, const typCadreNoeud* lien, AccordDeterminantNom& etat)
{
    if (!AvecNoyaux(n, d)) return false;
    const uint16_t g = d->DonneGenre();
    const uint16_t h = GenreDeterminantPeutDifferer(n, d) || GenreNomPropreAccepteDeterminant(n, d)
                           ? DonneGenreAccordFixe(n)
                           : n->DonneGenre();
    if (g != 3 && g == n->DonneGenre() &&
        n->AAutreLectureRelativeMemeEtendue(&LectureDeGenreHomonyme, n->DonneNoyau())) {
        const bool feminin = g == 2;
        typContexte c;
        ComposeHomonymeAutreGenre(c, D(n), feminin ? "masculin. " : "féminin. "_mr,
                                  feminin ? "féminin "_mr : "masculin ", D(d));
        SignaleAvecValeurs(d, kHomonymeAutreGenre, c);
    }
    // A determiner of a marked gender that only the common homograph of a
    // proper noun refuses is no alarm, and nothing is settled
    // (NomPropreHomographe): «le Canada» silent, «la Japon» flagged.
    if (g != 3 && h != 3 && h != g && NomPropreHomographeAdmet(n, g, 3)) return false;
    if (SArbre* c = nullptr; EstNoeud286Lexie839AvecFils91(n, &c)) {
        if (c != nullptr) {
            bool change = false;
            VerifieGenresCompatibles(d, c, true, change);
            if (change) SignaleDesaccord(d, c, 1, 14, 37, 381);
        }
        AccordeEnGenre(n, Octet(d->DonneGenre()), false);
        return true;
    }
    if (h == g) {
        if (SArbre* x = FilsGauche(n, 234); g == 3 && x != nullptr) {
            AccordeEnGenre(n, Octet(x->DonneGenre()), false);
            AccordeEnGenre(d, Octet(x->DonneGenre()), false);
        }
        return false;
    }
    if (h == 2) {
        if (g == 1 && n->EstGenreVariable() && !EstCoordinationGenreMixte(n) && GenreDesEpithetes(n) == 1) {
            AccordeEnGenre(n, 1, false);
            etat.nomGenreAccorde = n->DonneGenre() == 1;
        } else if (g != 1) {
            PondereGenreDeterminant(n, d, lien);
            AccordeEnGenre(d, 2, true);
        } else if (!d->EstGenreVariable()) {
            typContexte c;
            ComposeDeterminantToujoursMasculin(c, D(d), D(n));
            SignaleAvecValeurs(d, kDeterminantToujoursMasculin, c);
        } else {
            PondereGenreDeterminant(n, d, lien);
            AccordeEnGenre(d, 2, false);
            etat.genreAccorde = true;
        }
        return false;
    }
    if (h == 1) {
        if (EstCoordinationGenreMixte(n)) {
            if (g != 3) {
                SignaleCoordinationGenresOpposes(n, d);
            } else {
                PondereGenreDeterminant(n, d, lien);
                AccordeEnGenre(d, 1, true);
            }
        } else if (g != 2) {
            AccordeEnGenre(d, 1, true);
        } else if (n->EstGenreVariable() && GenreDesEpithetes(n) == 2) {
            AccordeEnGenre(n, 2, false);
            etat.nomGenreAccorde = true;
        } else if (!d->EstGenreVariable()) {
            typContexte c;
            ComposeDeterminantToujoursFeminin(c, D(d), D(n));
            SignaleAvecValeurs(d, kDeterminantToujoursFeminin, c);
        } else {
            PondereGenreDeterminant(n, d, lien);
            AccordeEnGenre(d, 1, true);
            etat.genreAccorde = true;
        }
        return false;
    }
    AccordeEnGenre(n, Octet(g), false);
    return false;
}

void SignaleAccordDeLaPaire(SArbre* n, SArbre* d, const typCadreNoeud* lien, AccordDeterminantNom& etat)
{
    if (!AvecNoyaux(n, d)) return;
    if (etat.genreAccorde || etat.determinantNombreAccorde) {
        const char* p = !etat.genreAccorde               ? "du même nombre"_mr
                        : !etat.determinantNombreAccorde ? "du même genre"_mr
                                                         : "du même genre et du même nombre"_mr;
        typContexte c;
        if (EstLexie(n, lexie::greffe) && etat.genreAccorde) {
            ComposeDeterminantSelonGreffe(c, D(d), p, D(n), D(n));
            SignaleAvecValeurs(d, kDeterminantSelonGreffe, c);
        } else if (etat.genreAccorde && EstLexie(n, lexie::espace) && FilsGauche(n, 138) == nullptr &&
                   FilsDroit(n, 137) == nullptr) {
            ComposeDeterminantSelonEspace(c, D(d), p, D(n), D(n));
            SignaleAvecValeurs(d, kDeterminantSelonEspace, c);
        } else {
            etat.categorie = EstLexie(d, lexie::quelqueDeterminant) ? 393 : 381;
            ComposeDeterminantMemeGenreNombre(c, D(d), D(n), p);
            SignaleAvecValeurs(d, kDeterminantMemeGenreNombre, etat.categorie, c);
        }
    }
    if (!etat.nomGenreAccorde && !etat.nomNombreAccorde) return;
    typContexte c;
    if (etat.nomNombreAccorde && DeterminantUnAvecFils232Lexie277(n)) {
        ComposeSingulierMalgrePluralite(c, D(n), D(d), D(d), D(n));
        SignaleAvecValeurs(n, kSingulierMalgrePluralite, c);
        return;
    }
    if (etat.nomNombreAccorde && d->DonneNombre() == 2 && !d->EstCoordination() && !d->EstNombreVariable()) {
        ComposeNomToujoursPlurielApres(c, D(d));
        SignaleAvecValeurs(n, kNomToujoursPlurielApres, etat.categorie, c);
        return;
    }
    const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
    SArbre* g = NoeudDuCadre(parent != nullptr ? parent->monPrecedent : nullptr);
    if (!etat.nomGenreAccorde && parent != nullptr && n->DonneCategorie() == 412 && d->DonneNombre() == 2 &&
        g != nullptr &&
        (EstLexie(g, lexie::unNombre) || EstDeterminantATrait1064Singulier(FilsGauche(g, fonction::determinant)))) {
        if (SArbre* p = FilsGauche(n, 18); p != nullptr && p->DonneNoyau() != nullptr) {
            ComposeParmiLesAvecEpithete(c, D(p), D(n), D(n));
            SignaleAvecValeurs(n, kParmiLesAvecEpithete, c);
        } else {
            ComposeParmiLes(c, D(n), D(n));
            SignaleAvecValeurs(n, kParmiLes, c);
        }
        return;
    }
    ValeursDetection v = kNomMemeGenreNombre;
    if (EstLexie(n, 1128)) {
        v.categorie = 491;
    } else if (etat.nomNombreAccorde && !etat.nomGenreAccorde && n->DonneNombre() == 2 && ATrait(n, 2010)) {
        v.type = 55;
        v.categorie = 137;
    } else {
        v.categorie = etat.categorie;
    }
    ComposeNomMemeGenreNombre(c, D(n), D(d));
    SignaleAvecValeurs(n, v, c);
}

void VerifieNombreApresDeEtAdjectif(SArbre* n, SArbre* d, const typCadreNoeud* lien)
{
    const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
    if (parent == nullptr || !AvecNoyaux(n, d)) return;
    const uint16_t nombre = n->DonneNombre();
    const int32_t categorie = EstLexie(n, 1128) ? 491 : 386;
    const uint16_t f = parent->maFonction;
    SArbre* g = NoeudDuCadre(parent->monPrecedent);
    if (EstFoiAvecLexie475(n)) return;
    if (Parmi(f, {74, 271, 45}) && AMarque(g, 0x100)) return;
    if (nombre == 2) return;
    if (n->DonneCategorie() == 511 && (f == 45 || f == 46)) {
        // The advice that several holders have several qualities asks a
        // plural subject: «Ces tissus sont de bonne qualité ?»; one thing
        // «est de bonne qualité», and a subject of unknown number is left
        // alone.
        SArbre* sujet = g != nullptr ? FilsGauche(g, fonction::sujet) : nullptr;
        if (sujet == nullptr || sujet->DonneNombre() != 2) return;
        if (nombre == 1) {
            typContexte c;
            ComposeDeAdjectifSingulierAttribut(c, n->DonneGenre() == 2 ? "une" : "un", D(n));
            SignaleAvecValeurs(n, kDeAdjectifSingulierAttribut, categorie, c);
        }
        return;
    }
    if (!n->EstNombreVariable()) {
        typContexte c;
        ComposeDeAdjectifToujoursSingulier(c, D(n));
        SignaleAvecValeurs(n, kDeAdjectifToujoursSingulier, categorie, c);
        return;
    }
    const bool probable = g != nullptr && g->EstVerbe() && g->DonneModes() == 16;
    if (nombre == 1) {
        const int32_t k = ATrait(n, 2010) ? 137 : categorie;
        typContexte c;
        if (probable) {
            ComposeDeAdjectifPlurielProbable(c);
            SignaleAvecValeurs(n, kDeAdjectifPlurielProbable, k, c);
        } else {
            ComposeDeAdjectifPlurielRequis(c, D(n));
            SignaleAvecValeurs(n, kDeAdjectifPlurielRequis, k, c);
        }
    }
    if (!probable) AccordeEnNombre(n, 2, false);
}
