#pragma once
// The reading of a non-keyed archive, in the order it was written. A value
// of another kind, a length past the end or data without the signature
// make the reading fail: that read and every later one answer nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

class LectureArchiveSequentielle {
public:
    explicit LectureArchiveSequentielle(std::string donnees);

    std::optional<std::int64_t> LisEntier();
    std::optional<double> LisReel();
    std::optional<std::string> LisChaine();
    // Whether an object of that class opens here (it is then read).
    bool LisObjet(const std::string& nomClasse);
    // The class of the object that opens here, whatever it is (then read);
    // none, and the reading failed, when no object opens here.
    std::optional<std::string> LisNomObjet();
    // Whether the absent value comes next (then read); false, the reading
    // going on, when another value comes next.
    bool LisRien();

    bool EnEchec() const { return echec_; }
    // Whether every byte was read without failure.
    bool EstTerminee() const { return !echec_ && position_ == donnees_.size(); }

private:
    bool Genre(char genre);
    std::optional<std::uint64_t> Mot(size_t octets);

    std::string donnees_;
    size_t position_ = 0;
    bool echec_ = false;
};

}  // namespace plat
