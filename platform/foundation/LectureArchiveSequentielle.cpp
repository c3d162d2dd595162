/*
 * Decodes a byte string from front to back: a five-byte header, then values that each open with a
 * one-letter kind. The public readers check that letter, take their numbers through Mot and move
 * position_ past what they consumed. Text and class names carry a four-byte length before their
 * bytes.
 */
#include "platform/foundation/LectureArchiveSequentielle.h"

#include <cstring>

namespace plat {

LectureArchiveSequentielle::LectureArchiveSequentielle(std::string donnees) : donnees_(std::move(donnees))
{
    // The size is tested first, so donnees_[4] is read only when it exists. On shorter data
    // position_ lies past the end, but echec_ is then set and the readers test it before they use
    // position_.
    if (donnees_.size() < 5 || donnees_.compare(0, 4, "ElvS") != 0 || donnees_[4] != 1) echec_ = true;
    position_ = 5;
}

bool LectureArchiveSequentielle::Genre(char genre)
{
    if (echec_ || position_ >= donnees_.size() || donnees_[position_] != genre) {
        echec_ = true;
        return false;
    }
    ++position_;
    return true;
}

std::optional<std::uint64_t> LectureArchiveSequentielle::Mot(size_t octets)
{
    // Once the header is accepted position_ never passes the size, so this unsigned subtraction
    // cannot wrap.
    if (echec_ || donnees_.size() - position_ < octets) {
        echec_ = true;
        return std::nullopt;
    }
    std::uint64_t v = 0;
    // The first byte is the most significant: 00 00 01 02 gives 258.
    for (size_t i = 0; i < octets; ++i) v = (v << 8) | static_cast<unsigned char>(donnees_[position_ + i]);
    position_ += octets;
    return v;
}

std::optional<std::int64_t> LectureArchiveSequentielle::LisEntier()
{
    if (!Genre('i')) return std::nullopt;
    auto v = Mot(8);
    if (!v) return std::nullopt;
    // The bits are kept as two's complement: eight FF bytes give -1.
    return static_cast<std::int64_t>(*v);
}

std::optional<double> LectureArchiveSequentielle::LisReel()
{
    if (!Genre('r')) return std::nullopt;
    auto v = Mot(8);
    if (!v) return std::nullopt;
    double d;
    std::uint64_t bits = *v;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::optional<std::string> LectureArchiveSequentielle::LisChaine()
{
    if (!Genre('s')) return std::nullopt;
    auto longueur = Mot(4);
    // Without this test substr would quietly return a shorter text and position_ would run past
    // the end.
    if (!longueur || donnees_.size() - position_ < *longueur) {
        echec_ = true;
        return std::nullopt;
    }
    std::string s = donnees_.substr(position_, static_cast<size_t>(*longueur));
    position_ += static_cast<size_t>(*longueur);
    return s;
}

// Another class name is a failure, not an answer after which a second name can be tried: the kind
// letter and the length are already consumed. Use LisNomObjet when the class is not known
// beforehand.
bool LectureArchiveSequentielle::LisObjet(const std::string& nomClasse)
{
    if (!Genre('o')) return false;
    auto longueur = Mot(4);
    if (!longueur || donnees_.size() - position_ < *longueur ||
        donnees_.compare(position_, static_cast<size_t>(*longueur), nomClasse) != 0 || *longueur != nomClasse.size()) {
        echec_ = true;
        return false;
    }
    position_ += static_cast<size_t>(*longueur);
    return true;
}

std::optional<std::string> LectureArchiveSequentielle::LisNomObjet()
{
    if (!Genre('o')) return std::nullopt;
    auto longueur = Mot(4);
    if (!longueur || donnees_.size() - position_ < *longueur) {
        echec_ = true;
        return std::nullopt;
    }
    std::string nom = donnees_.substr(position_, static_cast<size_t>(*longueur));
    position_ += static_cast<size_t>(*longueur);
    return nom;
}

bool LectureArchiveSequentielle::LisRien()
{
    // Genre is not used here because it sets echec_ on another kind, and this test must leave the
    // next value readable.
    if (echec_ || position_ >= donnees_.size() || donnees_[position_] != 'n') return false;
    ++position_;
    return true;
}

}  // namespace plat
