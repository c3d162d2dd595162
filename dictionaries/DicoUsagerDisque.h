#pragma once
// The personal dictionary's store: the one block file of the user's words
// ("Dico perso v2" in the support folder), held in memory as three heaps (the
// word trie, the strings and the word records) and a 1,024-byte information
// area, shared by every analyser of the process.
//
// Block 0 of the file holds, after the block layer's two numbers, a 48-byte
// header (big-endian): version, number of words, trie root, then for the
// trie, the strings and the records the first block of the heap's chain, its
// size in bytes and its free-list head; then the first block of the
// information area's chain (versions above 0x00030000 only) and 4 zero
// bytes. Each chain holds the byte image of its heap.
//
// Inside the process a readers-writer lock guards the store: opening,
// closing, reloading and the level registry take the writer lock; lookups
// take the reader lock through their level. Between processes an exclusive
// advisory lock on the file names the one process that may change it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/threads/DMutexLMRU.h"
#include "engine/lexicon/FichBloc.h"
#include "engine/lexicon/GestBloc.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/TrieU.h"
#include "platform/sys/URLFichier.h"

class JournalDicoUsager;
class Mot;
struct MotDicoUsager;

class DicoUsagerDisque : public IDicoUsager {
public:
    static constexpr uint32_t kVersion = 0x00030001;
    // The last version without an information area.
    static constexpr uint32_t kVersionSansZoneInfo = 0x00030000;
    static constexpr int kTailleEntete = 48;
    static constexpr int kTaillePositionInfo = 8;
    static constexpr int kTailleZoneInfo = 1024;

    // Errors of group 39 raised by Ouvre.
    static constexpr int kErrChargeTrie = 101;
    static constexpr int kErrChargeChaines = 102;
    static constexpr int kErrChargeEnregistrements = 103;
    static constexpr int kErrChargeZoneInfo = 104;

    // The alerts of a failed change: the change could not be made (message
    // 0), the file could not be put back as it was (message 30).
    static constexpr int kMessageEchecChangement = 0;
    static constexpr int kMessageEchecFin = 30;
    // A definition keeps at most this many bytes.
    static constexpr std::uint32_t kTailleMaxDefinition = 25000;

    // The alert shown for a file of a later version.
    static constexpr int kMessageTropRecent = 40;
    static const char kTexteTropRecent[];  // UTF-8

    // Values of DonneEtatOuverture.
    static constexpr short kEtatEchec = FichBloc::kEtatEchec;
    static constexpr short kEtatAbsent = FichBloc::kEtatAbsent;
    static constexpr short kEtatOuvert = FichBloc::kEtatOuvert;

    // The process-wide store, created on first use under a mutex.
    static DicoUsagerDisque* DonneInstance();
    // Destroys it (the registered levels are told and get empty buffers); the
    // next DonneInstance creates a new one.
    static void DetruisInstance();
    // Installs DonneInstance as the lexicon's store.
    static void Installe();
    // The same for a program that reads the person's words and never
    // changes their files (the check program): the instance is made
    // read-only first.
    static void InstalleEnLectureSeule();

    // Read-only: the file is opened for reading only and never locked; no
    // write, creation, save or recovery touches a file (the writes answer
    // false), and a damaged file is left closed rather than reported to the
    // lexicon, whose recovery would replace it. Set before the first opening.
    void MetsLectureSeule(bool seule) { maLectureSeule = seule; }
    bool EstEnLectureSeule() const { return maLectureSeule; }

    DicoUsagerDisque();
    ~DicoUsagerDisque() override;
    DicoUsagerDisque(const DicoUsagerDisque&) = delete;
    DicoUsagerDisque& operator=(const DicoUsagerDisque&) = delete;

    // ---- Lexicon side (each takes the store's lock)

    void AjouteNiveau(Niveau12DeTRIE* niveau) override;
    void RetireNiveau(Niveau12DeTRIE* niveau) override;
    void OuvreDicoUsager(const plat::URLFichier& dossier, const char* nom) override;
    void FermeDicoUsager() override;
    bool EstCharge() override;
    // Opens the current file again (Rouvre) under the writer lock.
    void RouvreDicoUsager();
    void VerrouilleLecteur() override { monVerrou.VerrouilleLecteur(); }
    void DeverrouilleLecteur() override { monVerrou.DeverrouilleLecteur(); }
    bool EssaieVerrouilleLecteur() override { return monVerrou.EssaieVerrouilleLecteur(); }

    // The changes as the lexicon's users make them, each under the writer
    // lock, the waiting alert shown once it is released:
    // ModifieMotDicoUsager is EcrisMot when the dictionary is valid and can
    // be written (false otherwise, and for a replacement by an equal word
    // with an equal definition); SupprimeMotDicoUsager is SupprimeMot for a
    // valid dictionary (when it fails without copies, the store becomes
    // invalid and reads the file again); EnregistreDicoUsager saves (false
    // when it failed).
    bool ModifieMotDicoUsager(bool remplace, MotDicoUsager& ancien, MotDicoUsager& nouveau, JournalDicoUsager* journal,
                              bool discret);
    bool SupprimeMotDicoUsager(const MotDicoUsager& mot, bool sansCopie, JournalDicoUsager* journal, bool discret);
    bool EnregistreDicoUsager();
    bool PeutModifierDicoUsager();
    // The definition whose chain starts at block `bloc`, into tampon (taille
    // bytes, NUL-ended, cut to fit): the chain read under the reader lock
    // (nothing when no file is open, the chain is damaged or longer than a
    // definition may be, or a writer is waiting: a lookup never waits on
    // it), its leading and trailing line breaks removed, CR LF and LF made
    // CR, then the marker byte 0xD7 and a space put in front unless it
    // starts with 0xD7. Its length; 0 and an empty text when there is none.
    int DonneDefinitionDicoUsager(int bloc, char* tampon, int taille);
    // The text of a record's cell of an engine code: the word's own text for
    // 2927, the text of the secondary record the cell names (its bytes 8 to
    // 11) for 9 to 112 and 2739 (a form or a verb stem stored apart). The
    // cells are read from byte 10 of record `enregistrement`, within its
    // length, up to a 0 code byte or through the first cell of a code above
    // 2926 (the text's, which ends them). Into tampon (taille bytes,
    // NUL-ended, cut to fit), under the reader lock (nothing while a writer
    // waits); its length. 0 and an empty text for any other code, a missing
    // cell, or a record or string outside the heaps.
    int DonneChaineParCodeDicoUsager(int enregistrement, int code, char* tampon, int taille);
    // What a verb's record says of its conjugation, from bytes 1 to 3 of its
    // morphology word: the lookup flags of its stem class
    // (TraduitClasseRadical), its conjugation class, and the engine's
    // conjugation number of its model (-1 for a model outside the 49).
    // False, nothing set, when the record is outside the heap or shorter
    // than its header. Under the reader lock (false while a writer waits).
    struct InfoVerbeUsager {
        std::uint8_t drapeaux = 0;
        int classeConjugaison = 0;
        int conjugaison = -1;
    };
    bool DonneInfoVerbeDicoUsager(int enregistrement, InfoVerbeUsager* info);
    // Fills a word record for the person's dictionary. Without an engine
    // word: the record of a typed word (MotDicoUsager::RemplisMotTape with
    // the category, the gender and number classes, the caller's code and the
    // model). With one: the definition, record number and attributes
    // cleared and the word kept; the kind from its lexeme's category
    // (DetermineSorte, with the model); its definition (at most 25,000
    // bytes); for a word of this dictionary, its record read back under the
    // reader lock (a verb's model, or the attributes its category keeps,
    // 0x0800 with trait 451; the record number; the definition's block when
    // it has a definition), its state the value of trait 437 and its
    // analysis flag trait 1293; for any other word the attributes its traits
    // give (DeduisAttributs) and its lexeme number as record number; then for
    // categories 45 to 150 the four forms asked of the word (masculine and
    // feminine, singular and plural) when its lexeme inflects, else computed
    // (CalculeFormesFlechies 3, 3, 3, 3). (The word's usage mask is not
    // read: the caller's mask stays as it was.)
    void RempliMotDicoUsager(Mot* mot, MotDicoUsager& record, std::uint16_t categorie, int genre, int nombre,
                             int codeAppelant, std::uint8_t modele);
    // The lexicon's reading of a personal word's definition (the reference
    // is its record's definition block): DonneDefinitionDicoUsager.
    int LisDefinitionUsager(int32_t reference, char* dest, int capacite) override;

    // ---- Opening (the caller holds the writer lock)

    // Opens the named file of the folder. Does nothing when that name is the
    // current one and the file is open or was found too recent. A missing
    // folder or a file that cannot be opened makes the store invalid; a
    // missing file leaves it closed and valid. A file whose version is above
    // kVersion leaves the store closed, invalid and too recent, with message
    // 40 to show (MontreAlerteEnAttente). Raises (39, 101 to 104) when a
    // heap's chain does not yield exactly the header's size, and the block
    // layer's group-39 error when the file is not a block file; a read error
    // raises group 38 and a lack of memory the int 0. The store is closed
    // after an error.
    void Ouvre(const plat::URLFichier& dossier, const char* nom);
    // Opens the current file again, whatever the state.
    void Rouvre();
    // Shows message 40 when an opening found the file too recent. The alert
    // waits for the lock to be released (another thread's lookup must not
    // wait on the store while the user reads it): the locked operations show
    // it on their way out, a caller of Ouvre or Rouvre calls this after
    // releasing the lock.
    void MontreAlerteEnAttente();
    // Closes the file and forgets the heaps; the levels get empty buffers.
    void Ferme();

    // ---- Writing (the caller holds the writer lock)

    // Creates the named file of the folder given to the last Ouvre (an empty
    // dictionary: the three heaps of 4 bytes, the information area with the
    // application version text, at most 30 bytes), saves it and leaves it
    // open. False, the store closed, when the folder is missing or the file
    // cannot be created or written.
    bool Cree(const char* versionApplication = "");
    // Saves the open file copy-on-write: the trie and the record heap, and
    // the information area and the string heap when they changed since
    // their chains were written, go to new chains, flushed; then block 0
    // names them (one write of the header, flushed), and only then are the
    // old chains freed (their writes are flushed by the next save); the
    // levels get the buffers. A file of a version without information area
    // gets one. A failure before block 0 leaves the file as it was (the new
    // chains' blocks may be lost to it, never its words), and so does a
    // crash after it (free blocks may be lost); the block layer's error goes
    // on to the caller. Nothing when no file is open.
    void Enregistre();

    // The application version text of the information area: at most 30
    // bytes kept (null: none), the rest of the area zero; it reaches the file
    // with the next save.
    void MetsVersionDicoUsager(const char* texte);
    // That text ("" when none or nothing is loaded).
    std::string DonneVersionDicoUsager() const;
    // Room for one word: the trie 2000 bytes free, the record heap 200, the
    // string heap 500, each grown by its step when needed (never beyond the
    // heaps' largest size). False, the heaps as they were in content, when
    // one cannot grow or nothing is open.
    bool FaisPlacePourUnMot();
    // Stores the prepared entries of a word (MotDicoUsager::PrepareEntrees,
    // then DonneAttributs) in the heaps in memory: each entry's record and
    // text, the main record's cells (one per secondary entry, the last first,
    // then the text's cell or a 0 byte), each secondary record's main record
    // and text, the keys in the trie; the word count goes up. The file is
    // not written (Enregistre does). False, nothing changed, when a key is
    // one the trie cannot hold (empty, 200 bytes or more, a byte 0, 1 or
    // 255) or the record or string heap cannot make room for the word. The
    // trie's own room is FaisPlacePourUnMot's: should an insertion still
    // fail (group 4), the heaps in memory may hold part of the word while
    // the file is untouched; the caller then reopens the file.
    bool EcrisEntrees(MotDicoUsager& mot);

    // Writes a word, or replaces the word `ancien` by it (remplace), and
    // saves the file:
    // 1. false without a folder or when the store is invalid; replacing a
    //    word by an equal one (EstEgal) with an equal definition writes
    //    nothing (false); a missing file is created, a file of the previous
    //    name ("Dico perso") is copied to "Dico perso v2", which is then the
    //    file (the old one stays); a file that cannot be written gives false;
    // 2. unless discret: the one-time copy "Dico perso v2 ancien" (made only
    //    when absent), a numbered copy "Dico perso v2 ancien N" (the first
    //    free N of 0 to 9, else the oldest copy's), each written under a
    //    name of its own and renamed into place, and the roll-back copy
    //    "Dico perso v2.tmp"; from here a failure puts the file back;
    // 3. the definition (at most 25,000 bytes): when replacing, an equal
    //    definition keeps the old word's chain (`ancien` forgets it), any
    //    other is a new chain, none when empty;
    // 4. replacing, not discret, the records different: the old word's lexeme
    //    number goes to the journal;
    // 5. room for the word (FaisPlacePourUnMot), made before step 3: when a
    //    heap cannot grow, nothing of the word is written (false);
    // 6. the entries prepared and stored, the old word removed (replacing),
    //    then one save, so that the file holds the old list or the new one;
    //    the new word's keys go to the journal (unless discret);
    //    nouveau.monNoEnregistrement is the new main record;
    // 7. any failure: the store becomes invalid, message 0 waits for the
    //    lock's release, false;
    // 8. the end: after a failure the roll-back copy is renamed over the file
    //    (both flushed) and the file opened again (a quiet write's failure
    //    opens the file again as it is on disk); the roll-back copy is
    //    deleted. When that fails the store is closed and invalid, message 30
    //    waits, false.
    // The caller holds the writer lock.
    bool EcrisMot(bool remplace, MotDicoUsager& ancien, MotDicoUsager& nouveau, JournalDicoUsager* journal,
                  bool discret);
    // Removes the word of main record mot.monNoEnregistrement (its keys,
    // forms, texts, records and definition chain) and saves the file. False
    // without an open file or valid record, or when it failed. Unless
    // discret, its lexeme number goes to the journal. Unless sansCopie, the
    // one-time copy and the roll-back copy are made first and a failure puts
    // the file back (messages 0 and 30 as for EcrisMot); with sansCopie a
    // failure goes on to the caller (EcrisMot's step 6). The caller holds the
    // writer lock.
    bool SupprimeMot(const MotDicoUsager& mot, bool sansCopie, JournalDicoUsager* journal, bool discret);
    // Whether a word may be written now: the store is valid, a folder is
    // known, and either the file does not exist yet (the write creates it)
    // or it is open for update and this process holds (or now takes) the
    // exclusive lock. The caller holds the writer lock.
    bool PeutEcrire();
    // The application version text that a file created by the next write
    // receives (MetsVersionDicoUsager sets it too).
    void MetsVersionApplication(const char* texte);

    // ---- Between processes

    // False when the file is open for reading only; true when nothing is
    // open, when no lock is wanted or when it is held; otherwise tries the
    // exclusive lock without waiting and tells whether it got it.
    bool EstModifiable();
    // Releases the exclusive lock when held.
    void LibereVerrou();
    // When a file is open, its lock not held by this process and its date
    // changed, reopens it under the writer lock (the levels get the new
    // buffers). True when it was reloaded. A failed reload leaves the store
    // closed and invalid.
    bool RechargeSiModifie();

    // ---- State and accessors

    bool EstOuvert() const { return estOuvert; }
    bool EstValide() const { return estValide; }
    bool EstTropRecent() const { return estTropRecent; }
    short DonneEtatOuverture() const { return monEtatOuverture; }
    const std::string& DonneNom() const { return monNom; }
    uint32_t DonneVersion() const { return Lis32(monEntete, 0); }
    int DonneNbMots() const { return static_cast<int>(Lis32(monEntete, 4)); }
    int DonneRacine() const { return monTrie ? monTrie->DonneRacine() : 0; }
    int DonneNoDico() const { return monNoDico; }
    const unsigned char* DonneZoneInfo() const { return maZoneInfo; }
    const TrieU* DonneTrie() const { return monTrie.get(); }

    // Record n of the record heap and string n of the string heap: null when
    // nothing is loaded or n is not a unit of the heap (a string must also end
    // inside it).
    const unsigned char* DonneEntreeDicoUsager(int n) const;
    const char* DonneChaineDicoUsager(int n) const;
    const unsigned char* DonneEnregistrement(int n) const { return DonneEntreeDicoUsager(n); }
    const char* DonneChaine(int n) const { return DonneChaineDicoUsager(n); }

    // The buffers as handed to the levels.
    TamponsDicoUsager DonneTampons() const;

protected:
    // Reads a chain of the open file (FichBloc::LisChaine); kept apart so that
    // a test can make the file fail under it.
    virtual int LisChaineFichier(void* destination, int capacite, int premier);
    FichBloc* DonneFichier() { return monFichier.get(); }

private:
    static uint32_t Lis32(const unsigned char* p, int position);
    // The length of record n as its heap holds it (the 2-byte size written
    // before it); false when it is shorter than `minimum` or runs past the
    // heap. The caller holds a lock.
    bool LongueurEnregistrement(int n, int minimum, int* longueur) const;
    // The lexeme number of a personal word's main record.
    std::int32_t NoLexie(int enregistrement) const { return -(monNoDico * (1 << 21) + enregistrement); }
    bool EstModifiableSansVerrou();
    // Copies the open file (or the named one) to another name of the folder:
    // written under "<destination>.tmp", flushed, then renamed into place.
    void CopieSure(const std::string& source, const std::string& destination);
    // Step 1 of EcrisMot for a file of the previous name.
    bool MigreNom();
    // The backups of step 2; numerotee: the numbered copy too.
    void FaisCopies(bool numerotee);
    // Step 8: true when the file is as it should be.
    bool Termine(bool retablit);
    // After a failed change: the store invalid, message 0 waiting.
    void NoteEchec();
    // After a failed change without a copy to go back to: the file read
    // again as it is on disk, or closed with message 30 waiting; invalid.
    void RelisApresEchec();
    // The trie key whose end entry has that mark and value, found by a walk
    // of the trie (bounded by the longest key); false when none.
    bool CleDeFin(unsigned char marque, int valeur, std::string* cle) const;
    // Removes the word of main record no from the heaps in memory; its
    // definition chain, unless it is `garde`, is freed by the next save.
    void RetireEntrees(int no, int garde);
    // Shows the pending alert when it goes out of scope.
    class AlerteApresVerrou {
    public:
        explicit AlerteApresVerrou(DicoUsagerDisque& dico) : monDico(dico) {}
        ~AlerteApresVerrou() { monDico.MontreAlerteEnAttente(); }
        AlerteApresVerrou(const AlerteApresVerrou&) = delete;
        AlerteApresVerrou& operator=(const AlerteApresVerrou&) = delete;

    private:
        DicoUsagerDisque& monDico;
    };

    // Releases the file and the heaps without telling the levels.
    void Libere();
    void DonneTamponsAuxNiveaux();
    // Loads one heap from its chain: (39, erreur) unless the chain yields
    // exactly the size.
    void ChargeTas(GestBloc& tas, int premier, int taille, int libre, int erreur);
    // Raises a read error (group 38) when the open file cannot be read whole:
    // a chain that failed is then the disk's fault, not the file's.
    void VerifieLecture();

    bdx::DMutexLMRU monVerrou;
    bool estOuvert = false;
    bool estValide = true;
    bool estTropRecent = false;
    std::unique_ptr<FichBloc> monFichier;
    short monEtatOuverture = kEtatAbsent;
    plat::URLFichier monDossier;
    std::string monNom;  // Mac Roman
    double maDateModification = 0;
    int monNoDico = 0;
    unsigned char monEntete[kTailleEntete] = {};
    unsigned char maPositionInfo[kTaillePositionInfo] = {};
    unsigned char maZoneInfo[kTailleZoneInfo] = {};
    std::unique_ptr<TrieU> monTrie;
    std::unique_ptr<GestBloc> monTasChaines;
    std::unique_ptr<GestBloc> monTasEnregistrements;
    std::vector<Niveau12DeTRIE*> mesNiveaux;
    std::atomic<bool> monAlerteTropRecent{false};
    // The stored message waiting for the lock's release, -1 none.
    std::atomic<int> monAlerteEchec{-1};
    std::string maVersionApplication;
    bool maLectureSeule = false;
    // Whether the chain the header names for the information area, and for
    // the string heap, holds it as it is in memory: false from any change
    // of it (or its growth), true once loaded or saved. A save writes such a
    // chain again only when false.
    bool maZoneInfoAJour = false;
    bool monTasChainesAJour = false;
    // Definition chains of removed words, freed once block 0 no longer
    // names a record that holds them.
    std::vector<int> mesChainesALiberer;
};
