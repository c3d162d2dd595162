/*
 * Answers the admission questions of the rule conditions through a replaceable record of function
 * pointers. Each wrapper first turns down the cases it can settle itself, such as a null node, a
 * wrong category or masks that do not fit, then calls the matching entry of the installed record.
 * When the record or the entry is absent a fixed waiting answer is given: false for most
 * questions, true for the exclusions that go through DemandeExclusion. The record is shared by all
 * callers and is published by InstalleAdmissionsEnAttente, so questions asked before that call get
 * the waiting answers.
 */
#include "engine/rules/admissions/AdmissionsEnAttente.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

// Null until an installation. The record is not owned or copied, so it must outlive its use. The
// release store and the acquire loads go together: a thread that sees the new pointer also sees
// the entries written before it was published.
std::atomic<const AdmissionsEnAttente*> gAdmissions{nullptr};

// The installed test, called with the arguments; false without one.
template <typename Membre, typename... Arguments>
bool Demande(Membre AdmissionsEnAttente::*membre, Arguments... arguments)
{
    // Loaded once into a local, so that the null tests and the call concern the same record even
    // if another one is installed in between.
    const AdmissionsEnAttente* a = gAdmissions.load(std::memory_order_acquire);
    if (a == nullptr || a->*membre == nullptr) return false;
    return (a->*membre)(arguments...);
}

// The installed exclusion, called with the arguments; true (excluded)
// without one.
template <typename Membre, typename... Arguments>
bool DemandeExclusion(Membre AdmissionsEnAttente::*membre, Arguments... arguments)
{
    // Same single load as in Demande, with the opposite answer when nothing is installed. A
    // wrapper using this form must therefore filter narrowly first, since whatever passes its
    // filters is excluded by default.
    const AdmissionsEnAttente* a = gAdmissions.load(std::memory_order_acquire);
    if (a == nullptr || a->*membre == nullptr) return true;
    return (a->*membre)(arguments...);
}

}  // namespace

// Notes which tests are present, then publishes the record. Passing null is allowed: every entry
// is noted as absent and the questions return to their waiting answers. A later call replaces the
// earlier record entirely; entries are not merged.
void InstalleAdmissionsEnAttente(const AdmissionsEnAttente* admissions)
{
    NoteInstallation("InstalleAdmissionsEnAttente", admissions != nullptr);
    // Each test of the record too (a null one stays neutral); the size
    // check makes a new test noted here.
    static_assert(sizeof(AdmissionsEnAttente) == 29 * sizeof(void (*)()));
    // The admissions pointer is tested again in each note because the record may be null. The size
    // check above counts 29 pointers, one for each of the notes that follow; a new member changes
    // the size and stops the build until the number is updated, and its note should be added at
    // the same time.
    NoteInstallation("AdmissionsEnAttente::genreDiffereAdmisPourNom",
                     admissions != nullptr && admissions->genreDiffereAdmisPourNom != nullptr);
    NoteInstallation("AdmissionsEnAttente::complementParticipeDeSingulier",
                     admissions != nullptr && admissions->complementParticipeDeSingulier != nullptr);
    NoteInstallation("AdmissionsEnAttente::autreEnDebutAvantNomPropre",
                     admissions != nullptr && admissions->autreEnDebutAvantNomPropre != nullptr);
    NoteInstallation("AdmissionsEnAttente::precedeDeMotEnDebut",
                     admissions != nullptr && admissions->precedeDeMotEnDebut != nullptr);
    NoteInstallation("AdmissionsEnAttente::etatAnalyseurFavorable",
                     admissions != nullptr && admissions->etatAnalyseurFavorable != nullptr);
    NoteInstallation("AdmissionsEnAttente::motEstAdverbeAdmis",
                     admissions != nullptr && admissions->motEstAdverbeAdmis != nullptr);
    NoteInstallation("AdmissionsEnAttente::admetApostropheSelonDeterminant",
                     admissions != nullptr && admissions->admetApostropheSelonDeterminant != nullptr);
    NoteInstallation("AdmissionsEnAttente::heureOuNominalDetermine",
                     admissions != nullptr && admissions->heureOuNominalDetermine != nullptr);
    NoteInstallation("AdmissionsEnAttente::estGroupeIntroduitSeconde",
                     admissions != nullptr && admissions->estGroupeIntroduitSeconde != nullptr);
    NoteInstallation("AdmissionsEnAttente::noyauAAutreLectureCompatible",
                     admissions != nullptr && admissions->noyauAAutreLectureCompatible != nullptr);
    NoteInstallation("AdmissionsEnAttente::verbeEnBordDePhrase",
                     admissions != nullptr && admissions->verbeEnBordDePhrase != nullptr);
    NoteInstallation("AdmissionsEnAttente::verbeParticipeConcordant",
                     admissions != nullptr && admissions->verbeParticipeConcordant != nullptr);
    NoteInstallation("AdmissionsEnAttente::verbeConstruitAvecSujetPluriel",
                     admissions != nullptr && admissions->verbeConstruitAvecSujetPluriel != nullptr);
    NoteInstallation("AdmissionsEnAttente::verbeAConstructionParticuliere",
                     admissions != nullptr && admissions->verbeAConstructionParticuliere != nullptr);
    NoteInstallation("AdmissionsEnAttente::verbeImperatifAdmis",
                     admissions != nullptr && admissions->verbeImperatifAdmis != nullptr);
    NoteInstallation("AdmissionsEnAttente::pondereComplementCirconstanciel",
                     admissions != nullptr && admissions->pondereComplementCirconstanciel != nullptr);
    NoteInstallation("AdmissionsEnAttente::exclutComplementApresParticipe",
                     admissions != nullptr && admissions->exclutComplementApresParticipe != nullptr);
    NoteInstallation("AdmissionsEnAttente::noyauLexie110AvecFilsParticulier",
                     admissions != nullptr && admissions->noyauLexie110AvecFilsParticulier != nullptr);
    NoteInstallation("AdmissionsEnAttente::motEstNomSansAutreLectureCompatible",
                     admissions != nullptr && admissions->motEstNomSansAutreLectureCompatible != nullptr);
    NoteInstallation("AdmissionsEnAttente::motEstPreposition6Ou5Admise",
                     admissions != nullptr && admissions->motEstPreposition6Ou5Admise != nullptr);
    NoteInstallation("AdmissionsEnAttente::exclutComplement407",
                     admissions != nullptr && admissions->exclutComplement407 != nullptr);
    NoteInstallation("AdmissionsEnAttente::genreDeterminantContraire",
                     admissions != nullptr && admissions->genreDeterminantContraire != nullptr);
    NoteInstallation("AdmissionsEnAttente::exclutEpitheteOrdinal",
                     admissions != nullptr && admissions->exclutEpitheteOrdinal != nullptr);
    NoteInstallation("AdmissionsEnAttente::estPronomRepriseDe",
                     admissions != nullptr && admissions->estPronomRepriseDe != nullptr);
    NoteInstallation("AdmissionsEnAttente::donneComplementRepris",
                     admissions != nullptr && admissions->donneComplementRepris != nullptr);
    NoteInstallation("AdmissionsEnAttente::motSansAutreLectureCompatible",
                     admissions != nullptr && admissions->motSansAutreLectureCompatible != nullptr);
    NoteInstallation("AdmissionsEnAttente::aTrait1233Ou1232SuiviDeMotChoisi",
                     admissions != nullptr && admissions->aTrait1233Ou1232SuiviDeMotChoisi != nullptr);
    NoteInstallation("AdmissionsEnAttente::motAdmetSujetNonExprime",
                     admissions != nullptr && admissions->motAdmetSujetNonExprime != nullptr);
    NoteInstallation("AdmissionsEnAttente::verbeAdmetSujetReel",
                     admissions != nullptr && admissions->verbeAdmetSujetReel != nullptr);
    // Published after all the notes, so the record is not in use through this pointer before it
    // has been noted.
    gAdmissions.store(admissions, std::memory_order_release);
}

bool GenreDiffereAdmisPourNom(SArbre* nom, SArbre* determinant)
{
    if (nom == nullptr || determinant == nullptr) return false;
    const uint16_t a = nom->DonneGenre();
    const uint16_t b = determinant->DonneGenre();
    // Only two known and opposite genders go further: masks 1 and 2, in either order. A mask of 3
    // against 2 shares a gender and a mask of 0 is not known, so both answer false without calling
    // the test.
    if (!((a == 1 && b == 2) || (a == 2 && b == 1))) return false;
    return Demande(&AdmissionsEnAttente::genreDiffereAdmisPourNom, nom, determinant);
}

bool EstComplementParticipeDeSingulier(SArbre* nom, SArbre* preposition)
{
    if (nom == nullptr || preposition == nullptr) return false;
    return Demande(&AdmissionsEnAttente::complementParticipeDeSingulier, nom, preposition);
}

// The two flags are passed on untouched; only the nodes are checked here.
bool EstAutreEnDebutAvantNomPropre(SArbre* noeud, SArbre* autre, bool pondere, bool option)
{
    if (noeud == nullptr || autre == nullptr) return false;
    return Demande(&AdmissionsEnAttente::autreEnDebutAvantNomPropre, noeud, autre, pondere, option);
}

bool EstPrecedeDeMotEnDebut(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::precedeDeMotEnDebut, noeud);
}

// The one question without an argument, so there is nothing to filter and the answer is entirely
// the entry's, or false without one.
bool EtatAnalyseurFavorable()
{
    return Demande(&AdmissionsEnAttente::etatAnalyseurFavorable);
}

bool MotEstAdverbeAdmis(const Mot* mot)
{
    // The category is checked here, so the installed test receives only words that pass as
    // category 35.
    if (mot == nullptr || !mot->EstCategorie(35, false)) return false;
    return Demande(&AdmissionsEnAttente::motEstAdverbeAdmis, mot);
}

bool AdmetApostropheSelonDeterminant(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    return Demande(&AdmissionsEnAttente::admetApostropheSelonDeterminant, noeud, autre);
}

bool EstHeureOuNominalDetermine(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::heureOuNominalDetermine, noeud);
}

bool EstGroupeIntroduitSeconde(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::estGroupeIntroduitSeconde, noeud);
}

bool NoyauAAutreLectureCompatible(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::noyauAAutreLectureCompatible, noeud);
}

bool EstVerbeEnBordDePhrase(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::verbeEnBordDePhrase, noeud);
}

// False may mean that the test refused or that none is installed. A caller that must tell the two
// apart asks EstVerbeAdmetSujetReelInstalle.
bool VerbeAdmetSujetReel(SArbre* verbe)
{
    if (verbe == nullptr) return false;
    return Demande(&AdmissionsEnAttente::verbeAdmetSujetReel, verbe);
}

bool EstVerbeParticipeConcordant(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::verbeParticipeConcordant, noeud);
}

bool EstVerbeConstruitAvecSujetPluriel(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::verbeConstruitAvecSujetPluriel, noeud);
}

// Only the first node is required; the other one may be null and is passed on as such. The record
// built by DonneAdmissionsDeLaBase leaves this entry empty, so with that record the answer is
// false.
bool EstVerbeAConstructionParticuliere(SArbre* noeud, bool option, SArbre* autre, bool option2)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::verbeAConstructionParticuliere, noeud, option, autre, option2);
}

bool VerbeImperatifAdmis(SArbre* noeud, SArbre* autre, bool option, bool option2)
{
    if (noeud == nullptr) return false;
    return Demande(&AdmissionsEnAttente::verbeImperatifAdmis, noeud, autre, option, option2);
}

bool PondereComplementCirconstanciel(SArbre* noeud, SArbre* complement, uint16_t categorie, bool option)
{
    // Only the complement is required. The node is passed on as received, null included.
    if (complement == nullptr) return false;
    return Demande(&AdmissionsEnAttente::pondereComplementCirconstanciel, noeud, complement, categorie, option);
}

bool ExclutComplementApresParticipe(SArbre* noeud, SArbre* autre)
{
    // A second node that fails SansMarques18F00000 is not excluded. Although this is an exclusion,
    // it goes through Demande, so without an installed test nothing is excluded either.
    if (noeud == nullptr || autre == nullptr || !SansMarques18F00000(autre)) return false;
    return Demande(&AdmissionsEnAttente::exclutComplementApresParticipe, noeud, autre);
}

bool NoyauLexie110AvecFilsParticulier(SArbre* noeud)
{
    // A null node and a node without a nucleus both end as a null word, so one test covers them.
    // Only a nucleus that is the lexeme «avoir» leads to the question.
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || !mot->EstLexie(lexie::avoir)) return false;
    return Demande(&AdmissionsEnAttente::noyauLexie110AvecFilsParticulier, noeud);
}

bool MotEstNomSansAutreLectureCompatible(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(45, false)) return false;
    return Demande(&AdmissionsEnAttente::motEstNomSansAutreLectureCompatible, mot);
}

bool MotEstPreposition6Ou5Admise(const Mot* mot)
{
    // Either preposition category is enough. The word is refused only when it is neither 6 nor 5.
    if (mot == nullptr || (!mot->EstCategorie(6, false) && !mot->EstCategorie(5, false))) return false;
    return Demande(&AdmissionsEnAttente::motEstPreposition6Ou5Admise, mot);
}

// True means that the complement must not be attached to this head. The filters answer false,
// which lets the attachment stand, and a pair that passes them all is excluded when no test is
// installed.
bool ExclutComplement407(SArbre* tete, SArbre* dependant, bool option)
{
    // The last condition compares the end of the head with the end of its nucleus. If both are 4,
    // nothing in the head follows the nucleus and the complement is not excluded; if the head ends
    // at 6 and its nucleus at 4, the question is asked. The null tests must stay first, as the
    // later conditions read both nodes.
    if (tete == nullptr || dependant == nullptr || dependant->DonneCategorie() != 407 ||
        !SansMarques18F00000(dependant) || tete->DonneFin() == tete->DonneFinNoyau())
        return false;
    return DemandeExclusion(&AdmissionsEnAttente::exclutComplement407, tete, dependant, option);
}

bool GenreDeterminantContraire(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t a = tete->DonneGenre();
    const uint16_t b = dependant->DonneGenre();
    // Both genders must be known and single, and they must differ: 1 against 2 goes on, while 3
    // against 2 or 0 against 1 answers false. The dependent must also have a determiner among its
    // left children. These filters matter because without an installed test the pair is excluded.
    if ((a != 1 && a != 2) || (b != 1 && b != 2) || a == b ||
        dependant->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr)
        return false;
    return DemandeExclusion(&AdmissionsEnAttente::genreDeterminantContraire, tete, dependant);
}

// The filters let through only an epithet whose nucleus satisfies EstMarque315.
// DonneAdmissionsDeLaBase leaves this entry empty, so with that record each such epithet is
// excluded and the others are not.
bool ExclutEpitheteOrdinal(SArbre* ordinal, SArbre* epithete)
{
    if (ordinal == nullptr || epithete == nullptr) return false;
    const Mot* mot = epithete->DonneNoyau();
    if (mot == nullptr || !mot->EstMarque315()) return false;
    return DemandeExclusion(&AdmissionsEnAttente::exclutEpitheteOrdinal, ordinal, epithete);
}

bool EstPronomRepriseDe(SArbre* fils, SArbre* detache, uint16_t fonction)
{
    if (fils == nullptr || detache == nullptr) return false;
    const Mot* mot = fils->DonneNoyau();
    // A child without a nucleus cannot be a pronoun, and the word is read just below, so this test
    // has to come first.
    if (mot == nullptr) return false;
    // Every node below the verb is asked: its word's category is read once
    // (for these word categories, neither 68 nor a class, EstCategorie is
    // that equality).
    if (!EstCategoriePronomReprise(mot->DonneCategorie()) && !mot->EstLexie(lexie::cela)) return false;
    return Demande(&AdmissionsEnAttente::estPronomRepriseDe, fils, detache, fonction);
}

// Tells a caller whether a false from VerbeAdmetSujetReel is a real refusal or only the waiting
// answer. It reads the record at the time of the call, so a later installation can change the
// result.
bool EstVerbeAdmetSujetReelInstalle()
{
    const AdmissionsEnAttente* a = gAdmissions.load(std::memory_order_acquire);
    return a != nullptr && a->verbeAdmetSujetReel != nullptr;
}

// The same distinction for EstPronomRepriseDe, whose false can also come from its own filters on
// the word.
bool EstPronomRepriseDeInstalle()
{
    const AdmissionsEnAttente* a = gAdmissions.load(std::memory_order_acquire);
    return a != nullptr && a->estPronomRepriseDe != nullptr;
}

// The proposition may be null and is passed on unchecked; the verb and the dependent are required.
bool DonneComplementRepris(SArbre* verbe, SArbre* proposition, SArbre* dependant, SArbre** repris, bool option)
{
    if (verbe == nullptr || dependant == nullptr) return false;
    // The result goes into a local first, so the caller's pointer is left as it was on every false
    // answer. A test that says yes without giving a node counts as a no.
    SArbre* trouve = nullptr;
    if (!Demande(&AdmissionsEnAttente::donneComplementRepris, verbe, proposition, dependant, &trouve, option) ||
        trouve == nullptr)
        return false;
    // The output is optional: a caller that wants only the yes or no passes null.
    if (repris != nullptr) *repris = trouve;
    return true;
}

bool MotSansAutreLectureCompatible(const Mot* mot)
{
    if (mot == nullptr) return false;
    return Demande(&AdmissionsEnAttente::motSansAutreLectureCompatible, mot);
}

bool ATrait1233Ou1232SuiviDeMotChoisi(SArbre* signe)
{
    if (signe == nullptr) return false;
    const Mot* mot = signe->DonneNoyau();
    if (mot == nullptr || !(mot->ATrait(1233) || mot->ATrait(1232))) return false;
    // A sign with no word found after it cannot be followed by a chosen one, so the answer is
    // false without asking. The entry is empty in the record of DonneAdmissionsDeLaBase, and with
    // that record a sign that passes the filters also gets false.
    if (signe->ChercheMotSuivant(&RappelTout, nullptr) == nullptr) return false;
    return Demande(&AdmissionsEnAttente::aTrait1233Ou1232SuiviDeMotChoisi, signe);
}

// The word's category is not filtered here, so the installed test receives any word that is not
// null and must do its own sorting.
bool MotAdmetSujetNonExprime(const Mot* mot)
{
    if (mot == nullptr) return false;
    return Demande(&AdmissionsEnAttente::motAdmetSujetNonExprime, mot);
}
