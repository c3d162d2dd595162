#include "engine/rules/AccordDeterminantNom.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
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
        if (DeterminantSuitLeSujetPluriel(n, d, lien)) {
            AccordeEnNombre(d, 2, false);
            etat.determinantNombreAccorde = d->DonneNombre() == 2;
        } else {
            nombre_determinant::AccordeAvecLeNom(n, d, etat.determinantNombreAccorde, etat.nomNombreAccorde);
        }
    }
    return false;
}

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
        if (g != 1) {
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
        } else if (n->EstGenreVariable()) {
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
