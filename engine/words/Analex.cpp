/*
 * Drives the analysis of words and sentences: it owns the lexicon and three memory pools, indexes
 * the readings of a sentence by the tokens where they start and end, and searches those lists for
 * the rules. Initialise must succeed first; PreparePhrase then lays out the tables,
 * AjouteMotAuxListes fills them, and TerminePhrase empties the pool they live in. SauveEtat and
 * RetablitEtat bracket a nested reading of a word or a form, on a stack. Positions are token
 * bounds with an exclusive end, so a reading 2-4 covers tokens 2 and 3 and is followed by readings
 * that start at 4.
 */
#include "engine/words/Analex.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>

#include "base/bytes/CAutomateDet.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/RecueilTraits.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/TablesMarques.h"
#include "settings/_Reglages.h"

namespace {

// Guards gConstructeur, which all analysers share: one may copy it in PrepareStructures while
// another thread replaces it.
std::mutex gMutexConstructeur;
Analex::ConstructeurMotsEternels gConstructeur;

// Bits 13 to 16 of a token hold its case code, 0 to 15. The code 1 is the starting value, and a
// code above 1 counts as a capital in JetonCommenceParMajuscule.
constexpr uint32_t kMasqueCasse = 0xFu << 13;
// Largest number of tokens that PreparePhrase accepts; its tables then have 512 slots, one for
// each bound.
constexpr int kPlusGrandJeton = 511;

}  // namespace

void Analex::MetsConstructeurMotsEternels(ConstructeurMotsEternels constructeur)
{
    // The builder matters only until the shared table exists: PrepareStructures does not ask for
    // it afterwards.
    std::lock_guard<std::mutex> verrou(gMutexConstructeur);
    gConstructeur = std::move(constructeur);
}

Analex::Analex() : monAutomate(new CAutomateDet())
{
    // Up to four nested SauveEtat calls need no reallocation; deeper nesting still works, the
    // vector grows.
    mesSauvegardes.reserve(4);
}

Analex::~Analex()
{
    // Must come before the pools are deleted, since it empties the sentence pool.
    LibereCellule();
    delete monTasFormes;
    delete monTasPhrase;
    delete monTasRequetes;
    delete monDico;
    delete maHacheDef;
    delete monAutomate;
}

bool Analex::Initialise()
{
    // The flag is put aside and cleared while the lexicon opens and the fixed readings are built,
    // then restored at the end, so a caller may set it before Initialise.
    const bool requeteMotif = estRequeteMotif;
    estRequeteMotif = false;
    estRequeteImbriquee = false;
    monInfo.maChaineVide[0] = 0;
    monInfo.monTas = nullptr;
    monInfo.monEtat = 4;
    monInfo.client = 0;
    monInfo.monPrefixe = nullptr;
    monInfo.monSuffixe = nullptr;
    monInfo.estEnRecup = false;
    monInfo.estEnRecupCarMotPeuFrequent = false;
    estRequeteImbriqueeBis = false;
    monModeInsertion = 0;
    bool pret = false;
    try {
        // A second Initialise starts from a fresh lexicon and fresh pools.
        delete monDico;
        // Cleared at once: if making the new lexicon throws, the destructor then finds null and
        // not a pointer already deleted.
        monDico = nullptr;
        // Both caches go with the old lexicon, so that no pointer obtained while it was open is
        // handed out under the new one.
        mesCoocDicosVerbes.clear();
        mesSememesPartages.clear();
        monDico = new Dico(this);
        // The root position comes from the compiled lexicon's own tables;
        // opening makes sure of the code tables too.
        monDico->Ouvre(Dico::kRacineDesTables);
        pret = monDico->EstOuvert();
        if (pret) {
            // Each pool is made only if missing. The nothrow form gives null on failure, which the
            // single test below turns into an engine error for all three.
            if (monTasFormes == nullptr) monTasFormes = new (std::nothrow) Tas(1000, 1000);
            // A sentence takes a hundred kilobytes or so, a long one
            // megabytes: blocks of 16 KB keep malloc's share small.
            if (monTasPhrase == nullptr) monTasPhrase = new (std::nothrow) Tas(16384, 16384);
            if (monTasRequetes == nullptr) monTasRequetes = new (std::nothrow) Tas(1000, 1000);
            if (monTasFormes == nullptr || monTasPhrase == nullptr || monTasRequetes == nullptr) LeveException(4, 0);
            // Lowered first, so that a PrepareStructures that returns early or throws leaves the
            // analyser marked as not ready.
            estStructuresPretes = false;
            InitialiseTablesMarques();
            PrepareStructures();
        }
    } catch (...) {
        // An exception does not leave Initialise: it becomes a false result, and the fields below
        // are still put in a known state.
        pret = false;
    }
    // Set again after the try block because the builder of the fixed readings receives this
    // analyser and may have changed its current state.
    monTasCourant = monTasPhrase;
    monInfo.monTas = monTasPhrase;
    monInfo.monEtat = 4;
    monInfo.client = 0;
    monInfo.monPrefixe = nullptr;
    monInfo.monSuffixe = nullptr;
    monInfo.estEnRecup = false;
    estMajuscule = true;
    estMajusculeBis = true;
    monJetonMarque = -1;
    estRequeteMotif = requeteMotif;
    // Callers dereference the fixed readings: an analyser whose reading 251
    // cannot be made is not ready.
    return pret && estStructuresPretes && DonneEntreeMotEternel(kMotEternelRepli) != nullptr;
}

void Analex::PrepareStructures()
{
    if (monTasFormes == nullptr) return;
    // The token used when a word is read outside a sentence. It is an array of one slot, which is
    // why the token accessors accept only index 0 when mesJetons points to it.
    monJetonUnique = static_cast<JetonAnalex*>(monTasFormes->Alloue(sizeof(JetonAnalex)));
    *monJetonUnique = 0;
    monInfoLangue.mesJetons = monJetonUnique;
    // One pointer to an array of two records. Both live in the form pool, which ChoisisTas,
    // VideTasDeTravail and LibereCellule leave alone, so they outlast the sentences.
    mesArgumentsTraits = static_cast<typTraitArg**>(monTasFormes->Alloue(sizeof(typTraitArg*)));
    auto* arguments = static_cast<typTraitArg*>(monTasFormes->Alloue(2 * sizeof(typTraitArg)));
    arguments[0] = typTraitArg{};
    arguments[0].b = 1511;
    arguments[1] = typTraitArg{};
    arguments[1].d = 255;
    *mesArgumentsTraits = arguments;
    // The table of fixed readings is shared between analysers: the one that finds none builds it,
    // the others use it. With no builder installed the table stays absent, and Initialise then
    // returns false.
    if (TableMotsEternels::Donne() == nullptr) {
        ConstructeurMotsEternels constructeur;
        {
            // Only the copy is made under the lock. The builder runs after its release, so a long
            // build does not block MetsConstructeurMotsEternels.
            std::lock_guard<std::mutex> verrou(gMutexConstructeur);
            constructeur = gConstructeur;
        }
        if (constructeur) TableMotsEternels::Construis([&](TableMotsEternels& table) { constructeur(table, *this); });
    }
    // Seventy codes, for the readings 9 to 78: reading 9 goes to slot 0 and reading 78 to slot 69.
    // The sort below breaks that link between slot and number.
    for (int n = 9; n <= 78; ++n) mesCodesMotsEternels[n - 9] = DonneCodeMotEternel(n);
    // Only asked whether it holds an entry: kept sorted for a binary search.
    std::sort(std::begin(mesCodesMotsEternels), std::end(mesCodesMotsEternels));
    // Raised last: an exception in the steps above leaves it false, and Initialise reports the
    // failure.
    estStructuresPretes = true;
    mesMotsForme = nullptr;
}

// Opens a nested reading over the current one. Both information blocks go on a stack, so each call
// needs its own RetablitEtat. The sentence's lists and cell are not saved, as nothing here changes
// them.
void Analex::SauveEtat(bool viderTas, int client, Tas* tas)
{
    estMajuscule = true;
    estMajusculeBis = true;
    mesSauvegardes.push_back(Sauvegarde{monInfo, monInfoLangue});
    monInfoSauvee = monInfo;
    monInfoLangueSauvee = monInfoLangue;
    monInfoLangue.mesJetons = monJetonUnique;
    monInfo.monPrefixe = nullptr;
    monInfo.monSuffixe = nullptr;
    // The bits 0xf00 of the client choose the state and are then removed from the stored number:
    // client 0x106 gives state 2 and client 6, client 6 gives state 1 and client 6. Both states
    // are below 4, so EstSansTexte answers true during the nested reading.
    monInfo.monEtat = (client & 0xf00) == 0x100 ? 2 : 1;
    monInfo.maPosJeton = 0;
    monInfo.client = static_cast<uint16_t>(client & 0xf0ff);
    monInfo.maChaineDebut = monInfo.maChaineVide;
    monInfo.maChaineDebutOrig = monInfo.maChaineVide;
    monInfo.estEnRecup = false;
    // Only the case bits are replaced, by code 1; the other flags of the single token keep their
    // values.
    if (monJetonUnique != nullptr) *monJetonUnique = (*monJetonUnique & ~kMasqueCasse) | (1u << 13);
    monInfoLangue.monPlusPetitNbErreurs = 30000;
    // The pool is chosen, and emptied if asked, before the list below is made in it; the other way
    // round, emptying the pool would take the new list with it.
    ChoisisTas(viderTas, client, tas);
    mesMotsForme = monTasCourant != nullptr ? new (monTasCourant) Liste(monTasCourant) : nullptr;
}

void Analex::ChoisisTas(bool viderTas, int client, Tas* tas)
{
    if (tas == nullptr) {
        // Used only when the caller gives no pool. The same mask as in SauveEtat drops the bits
        // 0xf00, so client 0x10A is read as 10 and gets the sentence pool.
        switch (client & 0xf0ff) {
            case 6: tas = monTasRequetes; break;
            case 10: tas = monTasPhrase; break;
            default: tas = monTasFormes; break;
        }
    }
    // The form pool holds the analyser's own structures: never emptied here.
    if (viderTas && tas != nullptr && tas != monTasFormes) tas->Vide();
    monTasCourant = tas;
    monInfo.monTas = tas;
}

void Analex::RetablitEtat()
{
    // A call without a matching SauveEtat changes nothing.
    if (mesSauvegardes.empty()) return;
    monInfo = mesSauvegardes.back().info;
    monInfoLangue = mesSauvegardes.back().langue;
    mesSauvegardes.pop_back();
    // The two saved copies mirror the top of the stack. When the last level is popped there is no
    // new top, and they keep their previous values.
    if (!mesSauvegardes.empty()) {
        monInfoSauvee = mesSauvegardes.back().info;
        monInfoLangueSauvee = mesSauvegardes.back().langue;
    }
    // Only the choice of pool comes back, not its contents: what the nested reading allocated or
    // emptied stays so.
    monTasCourant = monInfo.monTas;
}

void Analex::VideTasDeTravail()
{
    // The form pool is left out because it holds the single token and the trait arguments, which
    // are needed for as long as the analyser lives.
    if (monTasRequetes != nullptr) monTasRequetes->Vide();
    if (monTasPhrase != nullptr) monTasPhrase->Vide();
}

void Analex::LibereCellule()
{
    // Without an open sentence the pool is not touched, so calling this twice in a row does no
    // harm to what was allocated in between.
    if (maCellule == nullptr && mesMotsParDebut == nullptr) return;
    if (monTasPhrase != nullptr) monTasPhrase->Vide();
    maCellule = nullptr;
    // Everything of the sentence lived in its pool.
    mesMotsParDebut = nullptr;
    mesMotsParFin = nullptr;
    mesMotsTexte = nullptr;
    mesLangues[0] = TableLangue{};
    // A token array other than the single token belonged to the sentence and went with the pool.
    // The single token lives in the form pool and stays valid.
    if (monInfoLangue.mesJetons != monJetonUnique) monInfoLangue.mesJetons = nullptr;
    monNbJetons = 0;
}

CoocDico* Analex::DonneCoocDicoVerbe(uint32_t tableRelations, uint32_t listeRecords)
{
    // The two 32-bit numbers fill the two halves of the key, so two different pairs cannot meet:
    // table 2 and list 5 give 0x0000000200000005.
    const uint64_t cle = (static_cast<uint64_t>(tableRelations) << 32) | listeRecords;
    if (const auto it = mesCoocDicosVerbes.find(cle); it != mesCoocDicosVerbes.end()) return it->second;
    CoocDico* dico = ServicesAnalexLexie::DonneCoocDicoVerbe(tableRelations, listeRecords);
    // A null answer is not remembered, so the same pair is looked up again at the next request.
    if (dico != nullptr) mesCoocDicosVerbes.emplace(cle, dico);
    return dico;
}

namespace {

bool MemesSememes(const SememeLexie& a, const SememeLexie& b)
{
    // These are the six fields that DonneSememes mixes into its key. A field missing here would
    // let two different records share one copy.
    return a.maClasse == b.maClasse && a.monTrait == b.monTrait && a.maValeur == b.maValeur && a.monSens == b.monSens &&
           a.maValeur2 == b.maValeur2 && a.estMarque == b.estMarque;
}

}  // namespace

// Equal arrays get the same copy, so a caller must not modify the result: the change would show in
// the other readings that point to it.
SememeLexie* Analex::DonneSememes(const SememeLexie* sememes, int32_t nombre)
{
    if (sememes == nullptr || nombre <= 0) return nullptr;
    // Only for readings made in this analyser's own pools: a caller's pool
    // may outlive the analyser, and its readings then keep a copy of their
    // own (null here).
    if (monTasCourant != monTasPhrase && monTasCourant != monTasRequetes && monTasCourant != monTasFormes)
        return nullptr;
    // Field by field: the records' padding bytes are not theirs to compare.
    uint64_t cle = static_cast<uint64_t>(nombre);
    // Signed fields pass through the unsigned type of their own width, so a class of -1 enters as
    // 65535 and not as 64 bits set. The number of records starts the key, and the order of the
    // fields and records counts.
    for (int32_t i = 0; i < nombre; ++i) {
        const SememeLexie& s = sememes[i];
        for (const uint64_t v : {static_cast<uint64_t>(static_cast<uint16_t>(s.maClasse)), uint64_t{s.monTrait},
                                 static_cast<uint64_t>(static_cast<uint32_t>(s.maValeur)), uint64_t{s.monSens},
                                 static_cast<uint64_t>(static_cast<uint32_t>(s.maValeur2)), uint64_t{s.estMarque}})
            cle = (cle ^ v) * 0x100000001B3ULL;
    }
    // Different arrays can give the same key, hence the walk over all the entries of that key with
    // a full comparison of count and fields.
    const auto [debut, fin] = mesSememesPartages.equal_range(cle);
    for (auto it = debut; it != fin; ++it) {
        const auto [copie, n] = it->second;
        if (n == nombre && std::equal(sememes, sememes + nombre, copie, MemesSememes)) return copie;
    }
    SememeLexie* copie = ServicesAnalexLexie::DonneSememes(sememes, nombre);
    if (copie != nullptr) mesSememesPartages.emplace(cle, std::make_pair(copie, nombre));
    return copie;
}

void Analex::TerminePhrase()
{
    LibereCellule();
    // State 4 alone does not mean without text: it is the null cell left by LibereCellule that
    // makes EstSansTexte answer true from here on.
    monInfo.monEtat = 4;
}

HacheDef* Analex::DonneHacheDef()
{
    // Opened at the first request for a definition and kept until the destructor, so an analyser
    // that never asks does not pay for it.
    if (maHacheDef == nullptr) {
        maHacheDef = new HacheDef();
        maHacheDef->Ouvre();
    }
    return maHacheDef;
}

const char* Analex::DonneDefinition(int n, int* longueur)
{
    int l = 0;
    const char* texte = DonneHacheDef()->LisDefinition(n, l);
    // The caller's length is 0 when there is no text, whatever the reading left in the local
    // variable.
    if (longueur != nullptr) *longueur = texte != nullptr ? l : 0;
    return texte;
}

void Analex::CopieDefinition(int n, char* dest, int capacite)
{
    if (dest == nullptr || capacite <= 0) return;
    // Ends the buffer first, so that the caller has an empty string even if the copy below writes
    // nothing.
    dest[0] = 0;
    DonneHacheDef()->CopieDefinition(n, dest, capacite);
}

Liste* Analex::DonneListeDefinitions(Mot* mot, uint8_t sorte, bool veutListe, Tas* tas, int& nombre, bool redirige,
                                     int entree, bool sansTexte)
{
    return DonneHacheDef()->DonneListeRenvois(mot, sorte, veutListe, tas, nombre, redirige, entree, sansTexte);
}

Niveau12DeTRIE* Analex::DonneDicoUsager(int n) const
{
    return monDico != nullptr ? monDico->DonneNiveauUsager(n) : nullptr;
}

Mot* Analex::DonneMotEternel(int n, Tas* tas)
{
    // Without a pool the reading is made in the current one, and lasts only until that pool is
    // emptied.
    return CreeMotEternel(n, tas != nullptr ? tas : monTasCourant, this);
}

Mot* Analex::DonneMotEternelDeLexie(int32_t lexie, Tas* tas)
{
    int index = -1;
    // The index starts at -1 and is tested as well as the result, so a negative number is not
    // passed on to DonneMotEternel.
    if (!Dico::ChercheLexieConnueParmi9a78(lexie, &index) || index < 0) return nullptr;
    return DonneMotEternel(index, tas);
}

// Gives the model held by the shared table itself, where DonneMotEternel makes a reading in a
// pool. A change to the model would be seen by the other analysers.
Mot* Analex::DonneEntreeMotEternel(int n) const
{
    const TableMotsEternels* table = TableMotsEternels::Donne();
    if (table == nullptr) return nullptr;
    return table->DonneModele(n);
}

bool Analex::MetsMotif(const char* motif)
{
    if (motif == nullptr) return false;
    // The length is bounded by the buffer size, so a pattern with no final zero within that size
    // is refused without reading further. The final zero must fit too, hence the n + 1 bytes
    // copied. A refused pattern leaves the former one in place.
    const std::size_t n = ::strnlen(motif, kTailleMotif);
    if (n >= static_cast<std::size_t>(kTailleMotif)) return false;
    std::memcpy(monMotif, motif, n + 1);
    return true;
}

// Allocates in the sentence pool without emptying it; that is the work of LibereCellule at the end
// of the previous sentence. A refusal returns before the first change, so the current state
// survives it.
bool Analex::PreparePhrase(CellulePhrase* cellule, int nbJetons)
{
    if (monTasPhrase == nullptr || nbJetons < 0 || nbJetons > kPlusGrandJeton) return false;
    // One slot more than tokens, because an end is exclusive: with 3 tokens, readings start at 0
    // to 2 and end at up to 3.
    const auto n = static_cast<std::size_t>(nbJetons) + 1;
    mesMotsParDebut = static_cast<Liste**>(monTasPhrase->Alloue(n * sizeof(Liste*)));
    mesMotsParFin = static_cast<Liste**>(monTasPhrase->Alloue(n * sizeof(Liste*)));
    auto* jetons = static_cast<JetonAnalex*>(monTasPhrase->Alloue(n * sizeof(JetonAnalex)));
    // The slots are filled by hand because the pool gives raw memory here: a null list means no
    // reading, and each token starts with case code 1.
    for (std::size_t i = 0; i < n; ++i) {
        mesMotsParDebut[i] = nullptr;
        mesMotsParFin[i] = nullptr;
        jetons[i] = 1u << 13;
    }
    mesMotsTexte = new (monTasPhrase) Liste(monTasPhrase);
    monIndexTexte.Vide();
    // The language table points to the same arrays, not to copies, so a list added later through
    // mesMotsParDebut is seen through both.
    mesLangues[0] = TableLangue{jetons, mesMotsParDebut, mesMotsParFin};
    mesLangues[1] = TableLangue{};
    monInfoLangue.mesJetons = jetons;
    monInfoLangue.monPlusPetitNbErreurs = 30000;
    maCellule = cellule;
    monNbJetons = static_cast<int16_t>(nbJetons);
    monDernierJetonVu = -1;
    monDicoConsulte = monDico;
    monModeConsultation = 0;
    monTasCourant = monTasPhrase;
    monInfo.monTas = monTasPhrase;
    // Client 10 is the number that ChoisisTas maps to the sentence pool. State 5, being at least
    // 4, lets EstSansTexte answer false once the cell is set.
    monInfo.client = 10;
    monInfo.monEtat = 5;
    return true;
}

void Analex::AjouteMotAuxListes(Mot* mot)
{
    if (mot == nullptr || mesMotsParDebut == nullptr) return;
    const int32_t debut = mot->DonneDebut();
    const int32_t fin = mot->DonneFin();
    // A reading outside the sentence is dropped without a word to the caller. With 5 tokens, 3-5
    // is accepted and 3-6 is not.
    if (debut < 0 || fin < debut || fin > monNbJetons) return;
    // Only an empty reading placed at the very end of the sentence fails this test; it enters the
    // table of ends alone.
    if (debut < monNbJetons) {
        // Lists are made when their first reading arrives, so most searches must expect a null
        // slot. The same reading goes at the end of both lists, and each list keeps the order of
        // arrival.
        if (mesMotsParDebut[debut] == nullptr) mesMotsParDebut[debut] = new (monTasPhrase) Liste(monTasPhrase);
        mesMotsParDebut[debut]->AjouteFin(mot);
    }
    if (mesMotsParFin[fin] == nullptr) mesMotsParFin[fin] = new (monTasPhrase) Liste(monTasPhrase);
    mesMotsParFin[fin]->AjouteFin(mot);
}

namespace {

// The list of a token in one of the two tables (null outside them), and the
// walk of a list for a search: the functions of this file take them inline
// (AnalexRecherchesEnLigne.h; every reading a search reads is counted,
// Analex::DonneLecturesLues).
using detail_analex::ChercheDansListe;
using detail_analex::EstCandidatLecture;
using detail_analex::ListeDe;
using detail_analex::tLecturesLues;

}  // namespace

Liste* Analex::DonneMotsParDebut(int32_t jeton) const
{
    return ListeDebut(jeton);
}

Liste* Analex::DonneMotsParFin(int32_t jeton) const
{
    return ListeFin(jeton);
}

Liste* Analex::ListeDebut(int32_t jeton) const
{
    return ListeDe(mesMotsParDebut, monNbJetons, jeton);
}

Liste* Analex::ListeFin(int32_t jeton) const
{
    return ListeDe(mesMotsParFin, monNbJetons, jeton);
}

// --- Searches ---

bool Analex::EstCandidat(const Mot* mot, bool sansNiveau)
{
    return EstCandidatLecture(mot, sansNiveau);
}

uint64_t Analex::DonneLecturesLues()
{
    return tLecturesLues;
}

uint64_t Analex::DonneLecturesParcourues()
{
    return detail_analex::tLecturesParcourues;
}

namespace {

inline Mot* ChercheSi(Analex::PredicatMot predicat, void* argument, Liste* liste, bool sansNiveau)
{
    // A missing predicate finds nothing. This test is what allows the public searches below to
    // pass the pointer on unchecked.
    if (predicat == nullptr) return nullptr;
    return ChercheDansListe(liste, sansNiveau, [&](Mot* mot) { return predicat(mot, argument); });
}

inline Mot* ChercheSiRelatif(Mot* reference, Analex::PredicatMot2 predicat, void* argument, Liste* liste,
                             bool sansNiveau)
{
    if (predicat == nullptr) return nullptr;
    // The candidate comes first and the reference second; a predicate that is not symmetrical
    // depends on this order.
    return ChercheDansListe(liste, sansNiveau, [&](Mot* mot) { return predicat(mot, reference, argument); });
}

}  // namespace

Mot* Analex::ChercheMotDansListe(PredicatMot predicat, void* argument, Liste* liste, bool sansNiveau)
{
    return ChercheSi(predicat, argument, liste, sansNiveau);
}

Mot* Analex::ChercheMotDansListeRelatif(Mot* reference, PredicatMot2 predicat, void* argument, Liste* liste,
                                        bool sansNiveau)
{
    return ChercheSiRelatif(reference, predicat, argument, liste, sansNiveau);
}

Mot* Analex::ChercheMotSuivant(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr) return nullptr;
    const int32_t fin = mot->DonneFin();
    // A word that ends with the sentence has no follower. Otherwise its exclusive end is the start
    // of the next one: after 2-4, the list of token 4 is searched.
    if (fin >= monNbJetons) return nullptr;
    return ChercheSi(predicat, argument, ListeDe(mesMotsParDebut, monNbJetons, fin), sansNiveau);
}

Mot* Analex::ChercheMotPrecedent(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || mot->DonneFin() > monNbJetons) return nullptr;
    // The list of ends at the word's own start: before 4-6 come the readings that end at 4.
    return ChercheSi(predicat, argument, ListeDe(mesMotsParFin, monNbJetons, mot->DonneDebut()), sansNiveau);
}

Mot* Analex::ChercheMotCommencantA(int32_t jeton, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || jeton < 0 || jeton >= monNbJetons) return nullptr;
    return ChercheSi(predicat, argument, ListeDe(mesMotsParDebut, monNbJetons, jeton), sansNiveau);
}

Mot* Analex::ChercheMotFinissantA(int32_t jeton, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    // The bounds 0 and monNbJetons are both refused: with 5 tokens, only ends 1 to 4 are searched.
    // ChercheMotAvantBorne inherits this rule.
    if (!EnPhrase() || jeton <= 0 || jeton >= monNbJetons) return nullptr;
    return ChercheSi(predicat, argument, ListeDe(mesMotsParFin, monNbJetons, jeton), sansNiveau);
}

Mot* Analex::ChercheMotDansIntervalle(int32_t premier, int32_t fin, PredicatMot predicat, void* argument) const
{
    // An end beyond the sentence refuses the whole search, whereas a negative start is brought
    // back to 0. The end is exclusive, and it limits where a reading starts, not where it stops.
    if (!EnPhrase() || fin > monNbJetons) return nullptr;
    for (int32_t i = premier < 0 ? 0 : premier; i < fin; ++i)
        if (Mot* mot = ChercheSi(predicat, argument, ListeDe(mesMotsParDebut, monNbJetons, i), false)) return mot;
    return nullptr;
}

Mot* Analex::ChercheMotApres(int32_t premier, PredicatMot predicat, void* argument, bool sansNiveau,
                             int maxListes) const
{
    if (!EnPhrase() || predicat == nullptr) return nullptr;
    int nonVides = 0;
    for (int32_t i = premier < 0 ? 0 : premier; i < monNbJetons; ++i) {
        Liste* liste = ListeDe(mesMotsParDebut, monNbJetons, i);
        if (Mot* mot = ChercheSi(predicat, argument, liste, sansNiveau)) return mot;
        // Only lists that hold something count towards maxListes, and 0 or less sets no limit.
        // With a limit of 2 from token 3, if token 4 has no reading, tokens 3, 4 and 5 are
        // searched.
        if (liste != nullptr && liste->Debut != nullptr && maxListes > 0 && ++nonVides >= maxListes) break;
    }
    return nullptr;
}

Mot* Analex::ChercheMotAvant(int32_t jeton, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    return ChercheMotAvantBorne(jeton, predicat, argument, 0, sansNiveau);
}

Mot* Analex::ChercheMotAvantBorne(int32_t jeton, PredicatMot predicat, void* argument, int limite,
                                  bool sansNiveau) const
{
    if (!EnPhrase() || jeton > monNbJetons || predicat == nullptr) return nullptr;
    int essais = 0;
    // Goes from the nearest end to the farthest, so the closest match wins.
    for (int32_t i = jeton; i >= 1; --i) {
        if (Mot* mot = ChercheMotFinissantA(i, predicat, argument, sansNiveau)) return mot;
        // Each position counts, even one without readings, unlike in ChercheMotApres. From 6 with
        // a limit of 2, ends 6 and 5 are tried; a limit of 0 goes down to 1.
        ++essais;
        if (limite != 0 && static_cast<int16_t>(essais) >= static_cast<int16_t>(limite)) break;
    }
    return nullptr;
}

Mot* Analex::ChercheMotSuivantRelatif(const Mot* mot, Mot* reference, PredicatMot2 predicat, void* argument,
                                      bool sansNiveau) const
{
    // The word only gives the position; the reference handed to the predicate may be another word,
    // or null if the predicate accepts it.
    if (!EnPhrase() || mot == nullptr || mot->DonneFin() >= monNbJetons) return nullptr;
    return ChercheSiRelatif(reference, predicat, argument, ListeDe(mesMotsParDebut, monNbJetons, mot->DonneFin()),
                            sansNiveau);
}

Mot* Analex::ChercheMotPrecedentRelatif(const Mot* mot, Mot* reference, PredicatMot2 predicat, void* argument,
                                        bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || mot->DonneFin() > monNbJetons) return nullptr;
    return ChercheSiRelatif(reference, predicat, argument, ListeDe(mesMotsParFin, monNbJetons, mot->DonneDebut()),
                            sansNiveau);
}

Mot* Analex::ChercheMotCommencantARelatif(int32_t jeton, Mot* reference, PredicatMot2 predicat, void* argument,
                                          bool sansNiveau) const
{
    if (!EnPhrase() || jeton < 0 || jeton >= monNbJetons) return nullptr;
    return ChercheSiRelatif(reference, predicat, argument, ListeDe(mesMotsParDebut, monNbJetons, jeton), sansNiveau);
}

Mot* Analex::ChercheMotFinissantARelatif(int32_t jeton, Mot* reference, PredicatMot2 predicat, void* argument,
                                         bool sansNiveau) const
{
    // Same refused bounds as ChercheMotFinissantA.
    if (!EnPhrase() || jeton <= 0 || jeton >= monNbJetons) return nullptr;
    return ChercheSiRelatif(reference, predicat, argument, ListeDe(mesMotsParFin, monNbJetons, jeton), sansNiveau);
}

namespace {

// The walk of the readings starting at a token, for the searches that
// exclude the word itself or test spans (counted apart,
// DonneLecturesParcourues).
using detail_analex::Parcours;

}  // namespace

Mot* Analex::ChercheAutreLecture(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || predicat == nullptr) return nullptr;
    // Candidates share the start of the word but may have any length. Identity is tested by
    // address, so another reading of the same span is accepted.
    return Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), sansNiveau,
                    [&](Mot* c) { return c != mot && predicat(c, argument); });
}

Mot* Analex::ChercheAutreLectureRelative(Mot* mot, PredicatMot2 predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || predicat == nullptr) return nullptr;
    // The word itself serves as the reference; ChercheAutreLectureAvec is the form that takes a
    // separate one.
    return Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), sansNiveau,
                    [&](Mot* c) { return c != mot && predicat(c, mot, argument); });
}

Mot* Analex::ChercheAutreLectureAvec(const Mot* mot, Mot* reference, PredicatMot2 predicat, void* argument,
                                     bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || predicat == nullptr) return nullptr;
    return Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), sansNiveau,
                    [&](Mot* c) { return c != mot && predicat(c, reference, argument); });
}

Mot* Analex::ChercheMotEnglobant(Mot* mot, PredicatMot2 predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || predicat == nullptr) return nullptr;
    const int32_t debut = mot->DonneDebut();
    // Starts at most ten tokens back, so an enclosing reading that begins earlier is not seen. For
    // a word at 14 the starts 4 to 14 are tried, for one at 3 the starts 0 to 3. The leftmost
    // start comes first.
    for (int32_t i = debut - 10 < 0 ? 0 : debut - 10; i <= debut; ++i) {
        Mot* trouve = Parcours(ListeDe(mesMotsParDebut, monNbJetons, i), sansNiveau, [&](Mot* c) {
            // Enclosing includes equal bounds: for a word 5-7, the readings 3-8, 5-7 and 5-9
            // qualify, provided they are not the word itself.
            return c != mot && c->DonneFin() >= mot->DonneFin() && predicat(c, mot, argument);
        });
        if (trouve != nullptr) return trouve;
    }
    return nullptr;
}

Mot* Analex::ChercheMotEnglobantSi(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || predicat == nullptr) return nullptr;
    const int32_t debut = mot->DonneDebut();
    // Same window and same notion of enclosing as ChercheMotEnglobant, but the predicate sees only
    // the candidate.
    for (int32_t i = debut - 10 < 0 ? 0 : debut - 10; i <= debut; ++i) {
        Mot* trouve = Parcours(ListeDe(mesMotsParDebut, monNbJetons, i), sansNiveau, [&](Mot* c) {
            return c != mot && c->DonneFin() >= mot->DonneFin() && predicat(c, argument);
        });
        if (trouve != nullptr) return trouve;
    }
    return nullptr;
}

Mot* Analex::ChercheMotFinissantCommeSi(const Mot* mot, PredicatMot predicat, void* argument, bool sansNiveau) const
{
    if (!EnPhrase() || mot == nullptr || predicat == nullptr) return nullptr;
    const int32_t debut = mot->DonneDebut();
    for (int32_t i = debut - 10 < 0 ? 0 : debut - 10; i <= debut; ++i) {
        Mot* trouve = Parcours(ListeDe(mesMotsParDebut, monNbJetons, i), sansNiveau, [&](Mot* c) {
            // The end must be the same, not merely as far: for a word 5-7, the reading 3-7 is a
            // candidate and 3-8 is not.
            return c != mot && c->DonneFin() == mot->DonneFin() && predicat(c, argument);
        });
        if (trouve != nullptr) return trouve;
    }
    return nullptr;
}

Mot* Analex::ChercheLexieCommencantA(uint16_t lexie, const Mot* exclu, int32_t jeton, int32_t fin,
                                     bool sansNiveau) const
{
    // An end of 0 means any length, so it cannot ask for a reading that ends at 0. The start needs
    // no test, since ListeDe gives null outside the table.
    if (fin > monNbJetons) return nullptr;
    return Parcours(ListeDe(mesMotsParDebut, monNbJetons, jeton), sansNiveau,
                    [&](Mot* c) { return c != exclu && c->EstLexie(lexie) && (fin == 0 || c->DonneFin() == fin); });
}

Mot* Analex::ChercheMotChevauchant(const Mot* mot, PredicatMot predicat, void* argument) const
{
    if (mot == nullptr || predicat == nullptr) return nullptr;
    for (int32_t i = mot->DonneDebut(); i < mot->DonneFin(); ++i) {
        Mot* trouve = Parcours(ListeDe(mesMotsParDebut, monNbJetons, i), false, [&](Mot* c) {
            // The walk begins at the word's start, so what this test removes is the readings of
            // the same start that are as long or longer. For a word 2-5, both 2-4 and 3-7 are
            // kept, while 2-5 and 2-8 are not.
            return c != mot && (c->DonneDebut() > mot->DonneDebut() || c->DonneFin() < mot->DonneFin()) &&
                   predicat(c, argument);
        });
        if (trouve != nullptr) return trouve;
    }
    return nullptr;
}

Mot* Analex::ChercheMotDansForme(PredicatMot predicat, void* argument) const
{
    // Searches the list started by the latest SauveEtat, not those of the sentence.
    return ChercheSi(predicat, argument, mesMotsForme, false);
}

Mot* Analex::ChercheLectureDeCategorie(int32_t debut, int32_t fin, uint16_t categorie, const Mot* exclu,
                                       bool sansNiveau) const
{
    if (fin > monNbJetons) return nullptr;
    // The span must match exactly; ChercheLexieCommencantA, by contrast, can leave the end open.
    return Parcours(ListeDe(mesMotsParDebut, monNbJetons, debut), sansNiveau,
                    [&](Mot* c) { return c != exclu && c->DonneFin() == fin && c->EstCategorie(categorie); });
}

void Analex::AppliquePourcentageInclus(Mot* mot, PredicatMot2 predicat, void* argument, uint32_t pourcentage) const
{
    if (mot == nullptr || predicat == nullptr) return;
    Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), false, [&](Mot* c) {
        // Touches the readings that start with the word and end no later, except the word itself.
        // For a word 2-5, 2-3 and another 2-5 can change, 3-4 cannot.
        if (c != mot && c->DonneFin() <= mot->DonneFin() && predicat(c, mot, argument))
            c->AppliquePourcentagePoids(pourcentage);
        // Refusing each candidate keeps the walk going to the end of the list, so that every
        // matching reading is treated.
        return false;
    });
}

void Analex::AppliquePourcentageInclusSi(Mot* mot, PredicatMot predicat, void* argument, uint32_t pourcentage) const
{
    if (mot == nullptr || predicat == nullptr) return;
    Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), false, [&](Mot* c) {
        // Here the word itself is not excluded: its own weight changes too if it satisfies the
        // predicate.
        if (c->DonneFin() <= mot->DonneFin() && predicat(c, argument)) c->AppliquePourcentagePoids(pourcentage);
        return false;
    });
}

void Analex::MetsPoidsInclusSi(Mot* mot, PredicatMot predicat, void* argument, uint8_t poids) const
{
    if (mot == nullptr || predicat == nullptr) return;
    Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), false, [&](Mot* c) {
        // Same readings as in AppliquePourcentageInclusSi, the word included, but the weight is
        // replaced instead of scaled.
        if (c->DonneFin() <= mot->DonneFin() && predicat(c, argument)) c->MetsPoids(poids);
        return false;
    });
}

void Analex::GardeLecturesSelon(Mot* mot, PredicatMot predicat, void* argument, bool fort, bool attendu,
                                bool touteLongueur) const
{
    if (mot == nullptr || predicat == nullptr) return;
    Liste* liste = ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut());
    if (liste == nullptr) return;
    const int32_t fin = mot->DonneFin();
    // The strength changes only the mark left on the reading: the restoring step below accepts 2
    // and 3 alike.
    const uint8_t code = fort ? 3 : 2;
    bool resteUne = false;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu()) continue;
        // A longer reading is spared unless touteLongueur is set, and being spared it counts as
        // one that remains. For a word 2-4 with a wrong answer on both, 2-3 is set aside, 2-6
        // stays, and nothing is restored.
        if ((touteLongueur || m->DonneFin() <= fin) && predicat(m, argument) != attendu)
            m->MetsEtatElimination(code);
        else
            resteUne = true;
    }
    if (resteUne) return;
    // Never a token without a reading: the readings set aside by the local
    // rules that answer otherwise come back.
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr) continue;
        const uint8_t e = m->DonneEtatElimination();
        // Readings marked 2 or 3 by an earlier call come back as well, whatever their length. A
        // reading marked 1 by ElimineLecturesLegeres stays out.
        if ((e == 2 || e == 3) && predicat(m, argument) != attendu) m->MetsEtatElimination(0);
    }
}

bool Analex::AppliqueSiLectures(const Mot* mot, PredicatMot predicat, void* argument, PredicatMot action,
                                void* argumentAction) const
{
    if (mot == nullptr || predicat == nullptr || action == nullptr) return false;
    bool une = false;
    Parcours(ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), false, [&](Mot* c) {
        if (predicat(c, argument)) {
            // The action's own result is ignored: the function reports only whether the predicate
            // accepted a reading. The action runs during the walk of the list, so it should not
            // remove readings from it.
            action(c, argumentAction);
            une = true;
        }
        return false;
    });
    return une;
}

void Analex::SauvePoidsLectures() const
{
    // The window of tokens is bounded by the sentence too, so a window end larger than the
    // sentence does not lead outside the tables.
    for (int32_t i = monPremierJeton; i < maFinJetons && i < monNbJetons; ++i) {
        Liste* liste = ListeDe(mesMotsParDebut, monNbJetons, i);
        if (liste == nullptr) continue;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) static_cast<Mot*>(c->donnee)->SauvePoids();
    }
}

void Analex::ElimineLecturesLegeres() const
{
    for (int32_t i = 0; i < monNbJetons; ++i) {
        Liste* liste = ListeDe(mesMotsParDebut, monNbJetons, i);
        if (liste == nullptr) continue;
        Mot* lourd = nullptr;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            // The comparison is strict, so among equal weights the first reading of the list is
            // the reference.
            if (m != nullptr && m->EstRetenu() && (lourd == nullptr || m->DonnePoids() > lourd->DonnePoids()))
                lourd = m;
        }
        // No retained reading starts here, so there is nothing to compare and nothing to set
        // aside.
        if (lourd == nullptr) continue;
        // Nine tenths in whole numbers, rounded down: a heaviest weight of 55 gives 49, so a
        // reading of weight 49 stays and one of 48 goes.
        const int seuil = lourd->DonnePoids() * 9 / 10;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            // Only readings with the same span as the heaviest compete with it; a shorter or
            // longer one is kept whatever its weight.
            if (m != nullptr && m != lourd && m->EstRetenu() && m->DonneFin() == lourd->DonneFin() &&
                m->DonnePoids() < seuil)
                m->MetsEtatElimination(1);
        }
    }
}

bool Analex::EstJetonDrapeau10(int32_t jeton) const
{
    const JetonAnalex* jetons = monInfoLangue.mesJetons;
    // A sentence has one slot more than its tokens, so the index monNbJetons is valid there, while
    // the single token allows only 0.
    if (jetons == nullptr || jeton < 0 || jeton > (jetons == monJetonUnique ? 0 : monNbJetons)) return false;
    return (jetons[jeton] >> 10 & 1u) != 0;
}

bool Analex::EstJetonDrapeau11(int32_t jeton) const
{
    const JetonAnalex* jetons = monInfoLangue.mesJetons;
    if (jetons == nullptr || jeton < 0 || jeton > (jetons == monJetonUnique ? 0 : monNbJetons)) return false;
    return (jetons[jeton] >> 11 & 1u) != 0;
}

// --- Services to the lexicon and the readings ---

void Analex::AttacheAPremiereListe(Mot* /*mot*/, Mot* /*lecture*/) {}

bool Analex::AttacheALaLectureGouvernante(Mot* /*mot*/, Mot* /*lecture*/)
{
    return false;
}

bool Analex::EstSansTexte() const
{
    // The state matters as well as the cell: a nested reading opened by SauveEtat has state 1 or
    // 2, so it counts as without text even while a sentence is open.
    return maCellule == nullptr || monInfo.monEtat < 4;
}

bool Analex::JetonCommenceParMajuscule(int32_t jeton) const
{
    const JetonAnalex* jetons = monInfoLangue.mesJetons;
    if (jetons == nullptr || jeton < 0 || jeton > (jetons == monJetonUnique ? 0 : monNbJetons)) return false;
    // Codes 0 and 1 answer false; 1 is what PreparePhrase and SauveEtat put in a token before its
    // case is known.
    return ((jetons[jeton] & kMasqueCasse) >> 13) > 1;
}

void Analex::DonneCodesForme(int32_t jeton, uint8_t& codeA, uint8_t& codeB) const
{
    // The blanks after a reading's last token: their kind (A: ordinary,
    // non-breaking, narrow) and their count (B, three standing for more).
    // A word read alone has none.
    codeA = 0;
    codeB = 0;
    const JetonPhrase* j = JetonSur(jeton);
    // With no token of the sentence at that position, both codes keep their 0.
    if (j == nullptr) return;
    codeA = static_cast<uint8_t>(j->DonneSorteEspace());
    codeB = static_cast<uint8_t>(j->espacesApres > 3 ? 3 : j->espacesApres);
}

uint8_t Analex::DonneCasse(int32_t debut, int32_t fin) const
{
    const JetonAnalex* jetons = monInfoLangue.mesJetons;
    // Outside the token array the answer is 1, the same code as a token's starting value.
    if (jetons == nullptr || debut < 0 || debut > (jetons == monJetonUnique ? 0 : monNbJetons)) return 1;
    // A reading over several tokens of a sentence takes the case of all the
    // text it covers ("Jean-Paul", "Pomme de terre").
    if (jetons != monJetonUnique && EnPhrase() && fin > debut + 1 && fin <= monNbJetons)
        return DonneCasseJetons(debut, fin);
    // Reached for a span of one token, for a word read alone, and for an end beyond the sentence:
    // the case of the first token then stands for the whole.
    return static_cast<uint8_t>((jetons[debut] & kMasqueCasse) >> 13);
}

void Analex::AppliqueCasse(Mot* mot, bool majusculeInitiale)
{
    // A reading is written as the text it covers is: «Juillet» in the text
    // gives the reading of «juillet» the written form «Juillet», whose
    // capital the later checks weigh.
    if (mot != nullptr) mot->AppliqueCasseDuTexte(majusculeInitiale);
}

void Analex::EnregistreMot(Mot* mot)
{
    // Readings are recorded in the order of the calls, and only while a sentence is open;
    // otherwise the call is ignored, as the list lives in the sentence pool.
    if (mot != nullptr && mesMotsTexte != nullptr && maCellule != nullptr) mesMotsTexte->AjouteFin(mot);
}
