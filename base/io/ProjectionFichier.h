#pragma once
// A whole file mapped read-only into memory, shared by every reader of the
// process that opens the same file: Ouvre answers the mapping already made
// for that file (same device, inode, size and modification time) while one
// of its readers holds it, else maps the file anew. A file replaced since
// (renamed over, rewritten) is another file and gets its own mapping.
//
// The bytes never change while the mapping lives, so any number of threads
// read them at once without a lock. A reader may also keep results of its
// own computed from the bytes (Memo), under the mapping's lock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace bdx {

class ProjectionFichier {
public:
    // The mapping of the file at the path (UTF-8); null when it cannot be
    // opened, is not a regular file or cannot be mapped. An empty file gives
    // a mapping of 0 bytes.
    static std::shared_ptr<ProjectionFichier> Ouvre(const std::string& chemin);

    ~ProjectionFichier();
    ProjectionFichier(const ProjectionFichier&) = delete;
    ProjectionFichier& operator=(const ProjectionFichier&) = delete;

    const uint8_t* DonneOctets() const { return mesOctets; }
    std::size_t DonneTaille() const { return maTaille; }
    const std::string& DonneChemin() const { return monChemin; }

    // A value computed once per (kind, offset) of this mapping: the first
    // caller's `calcule` gives it, later callers get the same. Used to check
    // a block once for every reader of the file.
    template <class Calcul>
    int64_t Memo(int sorte, uint64_t decalage, Calcul calcule)
    {
        std::lock_guard<std::mutex> verrou(monVerrou);
        const auto cle = std::make_pair(sorte, decalage);
        auto it = mesMemos.find(cle);
        if (it != mesMemos.end()) return it->second;
        const int64_t valeur = calcule();
        mesMemos.emplace(cle, valeur);
        return valeur;
    }

private:
    ProjectionFichier() = default;

    const uint8_t* mesOctets = nullptr;
    std::size_t maTaille = 0;
    std::string monChemin;
    std::mutex monVerrou;
    std::map<std::pair<int, uint64_t>, int64_t> mesMemos;
};

}  // namespace bdx
