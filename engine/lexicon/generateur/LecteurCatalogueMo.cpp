/*
 * Turns the bytes of a compiled gettext catalogue into a map from original to translation.
 * LisFichier loads the whole file and passes it to Lis, which runs a Catalogue over it. The magic
 * number is read first because it sets the byte order that later Mot calls depend on. Once both
 * tables are known to fit, they are walked in step, entry i of one answering entry i of the other.
 * A refusal leaves by exception, so no partial map is returned.
 */
#include "engine/lexicon/generateur/LecteurCatalogueMo.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// Keeps a view of the bytes and a reference to the file name, so both must outlive the object.
class Catalogue {
public:
    Catalogue(std::string_view octets, const std::string& fichier) : mesOctets(octets), monFichier(fichier) {}

    std::map<std::string, std::string> Lis()
    {
        if (mesOctets.size() < 20) Refuse(0, "a catalogue header of 20 bytes expected");
        const uint32_t magique = Mot(0);
        if (magique == 0xde120495u)
            monInverse = true;
        else if (magique != 0x950412deu)
            Refuse(0, "not a gettext catalogue (magic number)");
        // Only the high half, the major revision, is judged: 0x00010005 passes and 0x00020000 is
        // refused.
        const uint32_t revision = Mot(4);
        if ((revision >> 16) > 1) Refuse(4, "unknown catalogue revision " + std::to_string(revision));
        // The count is tested against size / 8 before 8 * n is subtracted, so the subtraction
        // cannot wrap. For 100 bytes n may reach 12, and a table of 12 entries must then start at
        // byte 4 or before.
        const uint32_t n = Mot(8);
        const uint32_t originaux = Mot(12);
        const uint32_t traductions = Mot(16);
        // Both tables within the file (8 bytes a string).
        if (n > mesOctets.size() / 8 || originaux > mesOctets.size() - 8ull * n ||
            traductions > mesOctets.size() - 8ull * n)
            Refuse(8, "a string table passes the end of the file");
        std::map<std::string, std::string> resultat;
        for (uint32_t i = 0; i < n; ++i) {
            std::string_view original = Chaine(originaux + 8 * i);
            std::string_view traduction = Chaine(traductions + 8 * i);
            // Context, then the plural form: the message is the singular.
            if (const std::size_t eot = original.find('\x04'); eot != std::string_view::npos)
                original.remove_prefix(eot + 1);
            if (const std::size_t nul = original.find('\0'); nul != std::string_view::npos)
                original = original.substr(0, nul);
            if (const std::size_t nul = traduction.find('\0'); nul != std::string_view::npos)
                traduction = traduction.substr(0, nul);
            if (original.empty() || traduction.empty()) continue;
            // emplace keeps the first translation when two messages differ only by their context
            // and so reduce to one key.
            resultat.emplace(std::string(original), std::string(traduction));
        }
        return resultat;
    }

private:
    [[noreturn]] void Refuse(uint64_t position, const std::string& raison) const
    {
        throw ErreurSourceLexique(monFichier, 0, "offset " + std::to_string(position) + ": " + raison);
    }

    uint32_t Mot(uint64_t position) const
    {
        if (position + 4 > mesOctets.size()) Refuse(position, "a 4-byte number passes the end of the file");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const auto octet = static_cast<uint8_t>(mesOctets[static_cast<std::size_t>(position) + k]);
            // Bytes 01 00 00 00 give 1 in the direct order and 0x01000000 when monInverse is set.
            v |= static_cast<uint32_t>(octet) << (monInverse ? 8 * (3 - k) : 8 * k);
        }
        return v;
    }

    // The string of a table entry (length, offset), its NUL byte checked.
    std::string_view Chaine(uint64_t entree) const
    {
        const uint64_t longueur = Mot(entree);
        const uint64_t debut = Mot(entree + 4);
        // The start is tested first so that the subtraction cannot wrap, and ">=" leaves room for
        // the NUL byte: in 50 bytes, a string at 40 may have 9 bytes, not 10.
        if (debut > mesOctets.size() || longueur >= mesOctets.size() - debut)
            Refuse(entree, "a string passes the end of the file");
        if (mesOctets[static_cast<std::size_t>(debut + longueur)] != '\0')
            Refuse(debut + longueur, "a string not ended by its NUL byte");
        return mesOctets.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
    }

    std::string_view mesOctets;
    const std::string& monFichier;
    bool monInverse = false;
};

}  // namespace

std::map<std::string, std::string> LecteurCatalogueMo::Lis(std::string_view octets, const std::string& fichier)
{
    return Catalogue(octets, fichier).Lis();
}

std::map<std::string, std::string> LecteurCatalogueMo::LisFichier(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(chemin, 0, "cannot be read");
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    const std::string octets = contenu.str();
    return Lis(octets, chemin);
}
