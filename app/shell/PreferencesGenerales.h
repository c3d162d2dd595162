#pragma once
// The application's location record and the dictionary requests that come
// as one plain text.
//
// The record: the resource file "Préfs générales d’Elvorin" in the user's
// preferences folder (elvorin/ in the configuration folder: the
// machine-wide folder is not writable for a user here), of file type
// "Préf" and creator "TeQX", holds one resource "PAV " 1 whose data is the
// absolute path of the running executable, so that the older connectors
// find the application. A record already equal is left as it is.
//
// The plain-text request: fields separated by "%" ("%%" stands for one
// "%" inside a field): a version number, then groups of a language code, a
// field the application does not use and the word; the first group has a
// first and a second word (the second preferred when not empty) and, for
// the 400 versions, one more unused field. The word of the first group in
// the preferred language is looked up in the dictionaries window (module
// 1); with no group in that language, the first group's word. A version
// outside 300-499 opens the window without a word.
//
// One process-wide instance, made with the language index 1 (French) by
// the application at start-up or at the first plain-text request, deleted
// when the application quits. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class UniChaine;

class PreferencesGenerales {
public:
    static constexpr std::size_t kTailleMaxRequete = 2048;
    // A field longer than its buffer is cut (the rest of it is skipped).
    static constexpr std::size_t kTailleChamp = 256;
    static constexpr int kChiffresMaxVersion = 17;
    static constexpr std::uint8_t kLangueFrancais = 1;
    static constexpr const char* kNomFichier = "Préfs générales d’Elvorin";

    // Opens the dictionaries window of a module kind on a word (by default
    // the application object's; nothing without one).
    using OuvreDictionnaires = std::function<void(int sorte, const UniChaine& mot)>;

    explicit PreferencesGenerales(OuvreDictionnaires ouvre = {});

    // The process's instance, null when none; made (language 1, the record
    // written) when none exists; deleted.
    static PreferencesGenerales* DonneInstance();
    static PreferencesGenerales& Assure();
    static void Detruis();

    // Sets the language, records the location and forgets the generation.
    void Initialise(std::uint8_t langue);
    // The five steps: the folder (made when missing), the file (made with
    // its type and creator when missing), its resources opened and made
    // current, the record added, replaced or left, the file closed (the
    // resource file current before is current again). True when the record
    // is there.
    bool EnregistreEmplacement();
    // The folder and file of the record; empty when there is no home folder.
    static std::string CheminFichier();

    // One field from the cursor into the buffer (NUL-terminated, cut at its
    // size): up to an odd run of "%" (the cursor left after it) or the end
    // of the text (the cursor left there). A run of n "%" writes n / 2 of
    // them.
    static void LisChamp(const char*& curseur, char* sortie, std::size_t taille);

    // The request's text, read up to its NUL or its 2,048th byte.
    void TraiteRequete(const char* texte);

    std::uint8_t maLangue = kLangueFrancais;
    // 1 for the 300 versions, 2 for the 400, 0 before any request.
    std::uint8_t maGeneration = 0;

private:
    OuvreDictionnaires monOuvre;
};
