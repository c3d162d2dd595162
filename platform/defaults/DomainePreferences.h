#pragma once
// One domain of the user defaults: a dictionary of values kept in memory and
// saved as the XML property list "<domain>.plist" of a folder.
//
// Reading a damaged file (not a property list, or not a dictionary) leaves
// the domain empty; the file is not lost: before the next save overwrites
// it, it is renamed "<domain>.plist.abime". Files larger than
// kTailleMaxDomaine are not read. Saving writes a new file beside the old
// one, synchronises it to disk and renames it over the old one, so that a
// failed save never leaves a half-written file.
//
// Not thread-safe: one thread (the main thread) uses a domain.

#include <cstddef>
#include <ctime>
#include <string>

#include "platform/defaults/ValeurPref.h"

namespace plat {

inline constexpr std::size_t kTailleMaxDomaine = 16u << 20;

class DomainePreferences {
public:
    // The domain named nom in the folder (created when a save needs it);
    // with lectureSeule, nothing is ever written. A name that is empty,
    // holds a "/" or is "." or ".." gives a domain without file (reads find
    // nothing, saves fail).
    DomainePreferences(std::string nom, std::string dossier, bool lectureSeule = false);

    const std::string& Nom() const { return monNom; }
    // The file's path; empty for a domain without file.
    const std::string& Chemin() const { return monChemin; }

    // The stored value of the key; null when it has none.
    const ValeurPref* Donne(const std::string& cle) const;
    // Stores the value (nothing removes the key). Saved by Synchronise.
    void Mets(const std::string& cle, ValeurPref valeur);
    void Enleve(const std::string& cle);
    const ValeurPref::Dictionnaire& DonneTout() const { return mesValeurs.DonneDictionnaire(); }

    // Saves pending changes; without any, reads the file again when it
    // changed on disk. False when a save failed (the changes stay pending)
    // or a read-only domain has pending changes.
    bool Synchronise();
    // Reads the file again, dropping pending changes. False when the file is
    // missing, unreadable or damaged (the domain is then empty).
    bool Relis();
    // Whether the last read found a damaged file.
    bool EstAbime() const { return monFichierAbime; }

private:
    bool Ecris();

    std::string monNom;
    std::string monDossier;
    std::string monChemin;
    bool maLectureSeule;
    bool mesModifications = false;
    bool monFichierAbime = false;
    ValeurPref mesValeurs = ValeurPref::DeDictionnaire();
    // Modification time of the file when it was last read or written.
    timespec maDateLue{};
};

}  // namespace plat
