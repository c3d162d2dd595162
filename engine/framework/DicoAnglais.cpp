/*
 * Connects the English word tree to the services of the analyser. Ouvre builds the reader over the
 * data and names RecoisMot as its receiver; from then on a search makes the reader call back for
 * the terminals it reaches, and Recois checks each one and turns it into a lexeme and a reading.
 * The searches test the reader pointer, so they do nothing before Ouvre. The personal dictionary
 * is consulted after the tree walk, through the analyser's main dictionary.
 */
#include "engine/framework/DicoAnglais.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/framework/LecteurTRIE.h"
#include "engine/framework/LexieAnglais.h"
#include "engine/lexicon/DemandeLecture.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

namespace {

// Letters and digits: the classes 0 to 6 of the character table.
bool EstLettreOuChiffre(char c)
{
    return ClasseCar(c) <= 6;
}

bool ContientFF(const char* debut, const char* fin)
{
    // memchr compares bytes as unsigned char, so the signedness of char does not matter. The order
    // test comes first because a negative difference would become a huge size.
    return fin > debut && std::memchr(debut, 0xFF, static_cast<std::size_t>(fin - debut)) != nullptr;
}

}  // namespace

DicoAnglais::DicoAnglais(ServicesAnalexLexie* analex, const DonneesZaduzoduA* donnees)
    : DicoAgent(analex), monAnalexLexie(analex), mesDonnees(donnees)
{}

DicoAnglais::~DicoAnglais() = default;

void DicoAnglais::Ouvre(int /*racine*/)
{
    // The shared lexicon is fetched here and not in the constructor, so an agent that is never
    // opened does not trigger its loading.
    if (mesDonnees == nullptr) mesDonnees = &DonneDonneesZaduzoduA();
    monLecteur = std::make_unique<LecteurTRIE>(this);
    monLecteur->DefinisArbre(mesDonnees->DonneRacine(), mesDonnees->DonneEntrees(), mesDonnees->DonneNbEntrees());
    monLecteur->DefinisReceveur(&DicoAnglais::RecoisMot);
}

int DicoAnglais::DonneModeRecherche() const
{
    return monLecteur != nullptr ? monLecteur->DonneModeRecherche() : LecteurTRIE::kRechercheExacte;
}

void DicoAnglais::Cherche(const char* debut, const char* fin, bool avecDicoUsager)
{
    // The byte 255 marks the end of a node in the tree and cannot be an edge. A text that holds it
    // is refused as a whole: the personal lookup below is skipped too. An empty range passes, with
    // length 0.
    if (monLecteur == nullptr || debut == nullptr || fin < debut || ContientFF(debut, fin)) return;
    if (monAnalexLexie != nullptr) monAnalexLexie->DonneEtatRecherche().espaceSaute = false;
    monLecteur->Cherche(debut, static_cast<int>(fin - debut));
    // Cleared a second time so that nothing the walk left in the flag is seen by the personal
    // lookup or by the caller.
    if (monAnalexLexie != nullptr) monAnalexLexie->DonneEtatRecherche().espaceSaute = false;
    if (!avecDicoUsager || monAnalexLexie == nullptr) return;
    Dico* dico = monAnalexLexie->DonneDico();
    if (dico != nullptr && dico->DonneNiveauUsager(-1) != nullptr) dico->ChercheDansDicoUsager(debut, fin, -1, 0);
}

void DicoAnglais::ChercheApproximatif(const char* debut, const char* fin)
{
    if (monLecteur == nullptr || debut == nullptr || fin < debut) return;
    monLecteur->ChercheApproximatif(debut, static_cast<int>(fin - debut));
    if (monAnalexLexie == nullptr) return;
    Dico* dico = monAnalexLexie->DonneDico();
    if (dico != nullptr && dico->DonneNiveauUsager(-1) != nullptr) dico->ChercheDansDicoUsager(debut, fin, -1, 1);
}

void DicoAnglais::RecoisMot(void* contexte, const MotTrouveTRIE& mot)
{
    static_cast<DicoAnglais*>(contexte)->Recois(mot);
}

void DicoAnglais::Recois(const MotTrouveTRIE& mot)
{
    if (monAnalexLexie == nullptr || mesDonnees == nullptr) return;
    // The reading covers the written span when the reader gives one, else the word itself. The
    // form handed to the lexeme stays debutMot to finMot in both cases.
    const char* debutLecture = mot.debutEcrit != nullptr ? mot.debutEcrit : mot.debutMot;
    const char* finLecture = mot.debutEcrit != nullptr ? mot.finEcrit : mot.finMot;
    const int longueurMot = static_cast<int>(mot.finMot - mot.debutMot);
    // Both spans must hold at least one byte: the next test reads the byte before finMot.
    if (longueurMot <= 0 || finLecture <= debutLecture) return;

    // 1. A word that ends inside a longer word is not one.
    if (finLecture < mot.finTexte && EstLettreOuChiffre(*finLecture) && EstLettreOuChiffre(mot.finMot[-1])) return;

    // 2. The lexeme record and its trait lists.
    if (mot.octet != 0 || mot.valeur < 1) return;
    const uint32_t r = mot.valeur;
    uint32_t lexie = 0;
    uint32_t primaires = 0;
    uint32_t secondaires = 0;
    // A lexeme at 100 gives primaires 107 and no secondary list. An alternative form at 200 whose
    // target is 100 gives lexie 100, primaires 205 (its own traits) and secondaires 107 (those of
    // the target).
    if (mesDonnees->EstEntreeLexie(false, r)) {
        lexie = r;
        primaires = r + DonneesZaduzoduA::kEnteteLexie;
    } else if (mesDonnees->EstEntreeRenvoi(false, r)) {
        // The target must be a lexeme of the data.
        if (!mesDonnees->LisU32(r + 1, &lexie) || !mesDonnees->EstEntreeLexie(false, lexie)) return;
        primaires = r + DonneesZaduzoduA::kEnteteRenvoi;
        secondaires = lexie + DonneesZaduzoduA::kEnteteLexie;
    } else {
        return;
    }
    // A record whose header runs past the data has no trait list to read.
    const uint8_t* octetsEntree = mesDonnees->DonneAdresseDonnees(lexie + 3);
    // An address inside the data for a trait list proves that the whole header before it is inside
    // too, so the category and the four bytes at lexie + 3 can be read.
    if (mesDonnees->DonneAdresseDonnees(primaires) == nullptr ||
        (secondaires != 0 && mesDonnees->DonneAdresseDonnees(secondaires) == nullptr) || octetsEntree == nullptr)
        return;

    // 3. A reading the analyser already holds, or a word without a token,
    // is dropped.
    DemandeLecture demande;
    demande.noLexie = LexieAnglais::kBaseNoLexie + static_cast<int32_t>(lexie);
    // Number and category come from the target, so an alternative form is filtered as the lexeme
    // it refers to.
    demande.categorie = mesDonnees->DonneCategorieEntree(lexie);
    demande.nbCorrections = mot.differences;
    demande.longueur = static_cast<int32_t>(finLecture - debutLecture);
    demande.sortie = mot.debutMot;
    Mot* existante = nullptr;
    // Filter and token are settled before anything is allocated, so a dropped word takes no room
    // in the pool.
    if (!monAnalexLexie->FiltreLecture(demande, &existante)) return;
    const int noJeton = monAnalexLexie->DonneNoJeton(debutLecture, finLecture);
    if (noJeton < 0) return;

    // 4. The lexeme, in the analyser's pool.
    Tas* tas = monAnalexLexie->DonneTasMots();
    if (tas == nullptr) return;
    auto* lexieAnglais = new (tas) LexieAnglais();
    lexieAnglais->DefinisDonnees(mesDonnees);
    lexieAnglais->CopieOctetsEntree(octetsEntree);
    // Offset 0 is never a record, which lets 0 stand for "no secondary list".
    if (secondaires != 0) lexieAnglais->DefinisTraitsSecondaires(secondaires);
    if (!lexieAnglais->Initialise(monAnalexLexie, static_cast<int32_t>(lexie), static_cast<int32_t>(primaires),
                                  mot.debutMot, longueurMot, demande.categorie, 0))
        return;

    // 5. The English reading, registered; it supersedes the reading the
    // filter reported.
    Mot* lecture = monAnalexLexie->FabriqueLecture(demande, lexieAnglais, SorteLecture::kAnglais, noJeton, mot.debutMot,
                                                   longueurMot);
    if (lecture == nullptr) return;
    if (!monAnalexLexie->VerifieAbreviation(lecture, finLecture, mot.finTexte)) return;
    // Marked last: if any step above gives up, the reading already held stays as it was.
    if (existante != nullptr) monAnalexLexie->MarqueJumelle(existante);
}
