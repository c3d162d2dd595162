/*
 * Reads and writes a folder made of one RTF text and its attachment files. Reading goes from Lis
 * to LisTexte, which asks for an attachment only when NomSur accepts its name. Writing goes from
 * Ecris to EcrisTexte, which gives each distinct attachment a name and reports it so that Ecris
 * can store the file in a temporary folder. That folder takes the target's place by renaming once
 * all is written.
 */
#include "platform/ui/PaquetRTFD.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/foundation/EcrivainRTF.h"
#include "platform/foundation/LecteurRTF.h"

namespace plat::ui {

namespace fs = std::filesystem;

namespace {

// The bytes of a regular file (links are not followed); none when it is
// not one, cannot be read or is larger than the bound.
std::optional<std::string> LisFichierRegulier(const fs::path& chemin, std::uintmax_t tailleMax)
{
    std::error_code erreur;
    // symlink_status describes the link itself, so a link is refused here even when it points to a
    // regular file.
    const fs::file_status etat = fs::symlink_status(chemin, erreur);
    if (erreur || !fs::is_regular_file(etat)) return std::nullopt;
    const std::uintmax_t taille = fs::file_size(chemin, erreur);
    if (erreur || taille > tailleMax) return std::nullopt;
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    if (flux.bad()) return std::nullopt;
    return octets;
}

bool EcrisFichier(const fs::path& chemin, const std::string& octets)
{
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    if (!flux) return false;
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // Closing flushes the buffer, so a full disk shows in the state tested next.
    flux.close();
    return static_cast<bool>(flux);
}

// A name that NomSur accepts, made of the attachment's own name.
std::string NomPropre(const std::string& nom)
{
    std::string r;
    for (char c : nom) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Braces and semicolons go too, although NomSur allows them: they are syntax in RTF.
        r.push_back(u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == '{' || c == '}' || c == ';' ? '_' : c);
    }
    // Searched again from the start after each change, as a replacement can leave another pair:
    // «....» becomes «_..», then «__».
    for (size_t i; (i = r.find("..")) != std::string::npos;) r.replace(i, 2, "_");
    // Kept short enough for a prefix, and cut between characters.
    size_t fin = std::min<size_t>(r.size(), 200);
    while (fin > 0 && fin < r.size() && (static_cast<unsigned char>(r[fin]) & 0xC0) == 0x80) --fin;
    // If a two-byte character takes bytes 199 and 200, counted from 0, the cut moves back to 199
    // and drops it whole.
    r.resize(fin);
    while (!r.empty() && r.front() == ' ') r.erase(r.begin());
    while (!r.empty() && r.back() == ' ') r.pop_back();
    // Comes after the trimming, which can leave nothing of a name made of spaces.
    if (r.empty() || r == ".") r = "piece";
    return r;
}

}  // namespace

bool PaquetRTFD::NomSur(std::string_view nom)
{
    if (nom.empty() || nom.size() > kTailleMaxNom || nom == kNomTexte) return false;
    if (nom.find("..") != std::string_view::npos || nom == ".") return false;
    for (char c : nom) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

std::optional<TexteAttribue> PaquetRTFD::LisTexte(std::string_view rtf, const ConversionRTF::FichierJoint& fichier)
{
    std::optional<plat::TexteRTF> lu = plat::LecteurRTF::Lis(rtf);
    if (!lu) return std::nullopt;
    return ConversionRTF::DepuisRTF(*lu, [&fichier](const std::string& nom) -> std::optional<std::string> {
        if (!NomSur(nom) || !fichier) return std::nullopt;
        return fichier(nom);
    });
}

std::optional<TexteAttribue> PaquetRTFD::Lis(const std::string& dossier)
{
    std::error_code erreur;
    if (dossier.empty() || !fs::is_directory(fs::path(dossier), erreur)) return std::nullopt;
    const fs::path racine(dossier);
    const std::optional<std::string> rtf = LisFichierRegulier(racine / kNomTexte, kTailleMaxPieceJointe);
    if (!rtf) return std::nullopt;
    return LisTexte(
        *rtf, [&racine](const std::string& nom) { return LisFichierRegulier(racine / nom, kTailleMaxPieceJointe); });
}

std::string PaquetRTFD::EcrisTexte(const TexteAttribue& texte,
                                   const std::function<void(const std::string& nom, const PieceJointe& piece)>& nomme)
{
    std::vector<std::pair<PieceJointe, std::string>> donnes;
    // The text's own name is taken from the start: an attachment called «TXT.rtf» becomes
    // «2-TXT.rtf».
    std::set<std::string> pris{kNomTexte};
    const plat::TexteRTF rtf = ConversionRTF::VersRTF(texte, [&](const PieceJointe& piece) {
        // An attachment equal to one already met keeps that one's name and is not reported again.
        for (const auto& [deja, nom] : donnes)
            if (deja == piece) return nom;
        const std::string base = NomPropre(piece.nom);
        std::string nom = base;
        for (int n = 2; pris.count(nom) != 0; ++n) nom = std::to_string(n) + "-" + base;
        pris.insert(nom);
        donnes.emplace_back(piece, nom);
        if (nomme) nomme(nom, piece);
        return nom;
    });
    return plat::EcrivainRTF::Ecris(rtf);
}

bool PaquetRTFD::Ecris(const TexteAttribue& texte, const std::string& dossier)
{
    if (dossier.empty()) return false;
    fs::path cible(dossier);
    while (!cible.empty() && !cible.has_filename()) cible = cible.parent_path();
    if (cible.empty()) return false;
    const std::string suffixe = "." + std::to_string(static_cast<long>(::getpid()));
    // Beside the target, so the renames stay within one directory; the process number keeps two
    // processes apart.
    const fs::path neuf = cible.string() + ".~ecriture" + suffixe;
    const fs::path ancien = cible.string() + ".~ancien" + suffixe;
    std::error_code erreur;
    // A leftover must go first: create_directory answers false on an existing folder.
    fs::remove_all(neuf, erreur);
    if (!fs::create_directory(neuf, erreur) || erreur) return false;
    bool ok = true;
    const std::string rtf = EcrisTexte(texte, [&](const std::string& nom, const PieceJointe& piece) {
        ok = ok && EcrisFichier(neuf / nom, piece.Octets());
    });
    ok = ok && EcrisFichier(neuf / kNomTexte, rtf);
    if (!ok) {
        fs::remove_all(neuf, erreur);
        return false;
    }
    // A link at the path counts as existing, even a broken one, and is itself moved aside.
    const bool existait = fs::exists(fs::symlink_status(cible, erreur));
    if (existait) {
        fs::remove_all(ancien, erreur);
        // A folder cannot be renamed onto a non-empty one, so the old package steps aside first.
        fs::rename(cible, ancien, erreur);
        if (erreur) {
            fs::remove_all(neuf, erreur);
            return false;
        }
    }
    fs::rename(neuf, cible, erreur);
    if (erreur) {
        std::error_code e;
        if (existait) fs::rename(ancien, cible, e);
        fs::remove_all(neuf, e);
        return false;
    }
    // The new package is in place, so failing to delete the old one does not change the answer.
    if (existait) fs::remove_all(ancien, erreur);
    return true;
}

}  // namespace plat::ui
