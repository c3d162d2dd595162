/*
 * Parses a desktop entry into a flat list of lines, edits that list and writes it back. Each line
 * carries the name of its group, so lookups and edits scan the one list and no separate index has
 * to be kept in step. Lis bounds the file and hands its bytes to DepuisOctets; Mets and
 * EnleveGroupe change the list; Ecris sends the result of Texte to the atomic writer. Untouched
 * lines are written from their original bytes and changed ones from their parts. The static Exec
 * functions stand apart and convert between arguments and the escaped value that Mets stores.
 */
#include "platform/sys/EntreeBureau.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/sys/EcritureAtomique.h"

namespace plat {

namespace {

// The result is a view into the caller's bytes. The carriage return is dropped at the end only, so
// files with CR LF line ends parse like the others.
std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A regular file read whole when it holds at most `max` bytes; the checks
// are made on the file opened, so it cannot be swapped between them and
// the reading.
bool LisFichierBorne(const std::string& chemin, size_t max, std::string& octets)
{
    // O_NOFOLLOW refuses a path whose last part is a link. O_NONBLOCK keeps the open from waiting
    // for a writer when the path is a pipe, which the regular file test below then refuses.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool bon = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= max;
    if (bon) {
        octets.assign(static_cast<size_t>(st.st_size) + 1, '\0');
        size_t lu = 0;
        while (lu < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + lu, octets.size() - lu);
            if (n < 0) {
                bon = false;
                break;
            }
            if (n == 0) break;
            lu += static_cast<size_t>(n);
        }
        // A file that grew while read is refused as too big.
        if (lu > max) bon = false;
        octets.resize(lu);
    }
    ::close(fd);
    return bon;
}

// Tests bytes against fixed ASCII ranges, so the locale plays no part. Characters such as «=» and
// «%» are not listed: ArgumentExec writes --mode=x as "--mode=x" in quotes.
bool CaractereSimple(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80) return true;  // the bytes of UTF-8 characters
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c == '/' || c == '.' || c == '-' || c == '_' || c == '+' || c == ',' || c == ':' || c == '@';
}

}  // namespace

std::optional<EntreeBureau> EntreeBureau::DepuisOctets(std::string_view octets)
{
    EntreeBureau entree;
    std::set<std::string, std::less<>> vus;
    std::string groupe;
    size_t pos = 0;
    while (pos < octets.size()) {
        size_t fin = octets.find('\n', pos);
        if (fin == std::string_view::npos) fin = octets.size();
        // The length counts the raw bytes without the line feed, so 65535 is the longest line
        // accepted.
        if (fin - pos >= kLongueurMaxLigne) return std::nullopt;
        const std::string_view brute = octets.substr(pos, fin - pos);
        pos = fin + 1;
        const std::string_view ligne = Rogne(brute);
        Ligne l;
        l.brute = brute;
        l.groupe = groupe;
        if (!ligne.empty() && ligne.front() == '[') {
            // A header without its «]» opens a group no key can be asked of.
            l.sorte = Ligne::Sorte::Groupe;
            // «[Desktop Entry]» gives the name Desktop Entry, while «[Desktop» keeps its bracket
            // in the name.
            l.groupe = ligne.back() == ']' && ligne.size() >= 2 ? std::string(ligne.substr(1, ligne.size() - 2))
                                                                : std::string(ligne);
            // Since a name opens only one group, the lines of a group form a single run, which
            // lets Mets place a new key by position.
            if (!vus.insert(l.groupe).second) return std::nullopt;  // the group given twice
            groupe = l.groupe;
        } else if (!ligne.empty() && ligne.front() != '#' && ligne.find('=') != std::string_view::npos) {
            const size_t egal = ligne.find('=');
            l.sorte = Ligne::Sorte::Cle;
            l.cle = Rogne(ligne.substr(0, egal));
            l.valeur = Rogne(ligne.substr(egal + 1));
        }
        entree.mesLignes.push_back(std::move(l));
    }
    return entree;
}

std::optional<EntreeBureau> EntreeBureau::Lis(const std::string& chemin)
{
    std::string octets;
    if (!LisFichierBorne(chemin, kTailleMaxFichier, octets)) return std::nullopt;
    return DepuisOctets(octets);
}

std::vector<std::string> EntreeBureau::Groupes() const
{
    std::vector<std::string> groupes;
    for (const Ligne& l : mesLignes) {
        if (l.sorte == Ligne::Sorte::Groupe) groupes.push_back(l.groupe);
    }
    return groupes;
}

bool EntreeBureau::AGroupe(std::string_view groupe) const
{
    for (const Ligne& l : mesLignes) {
        if (l.sorte == Ligne::Sorte::Groupe && l.groupe == groupe) return true;
    }
    return false;
}

const std::string* EntreeBureau::Valeur(std::string_view groupe, std::string_view cle) const
{
    const std::string* trouvee = nullptr;
    for (const Ligne& l : mesLignes) {
        // The scan goes on after a match so that the last one wins. Keys before the first header
        // have an empty group and are never found. The pointer leads into mesLignes, so it must
        // not be used after Mets or EnleveGroupe changes the list.
        if (l.sorte == Ligne::Sorte::Cle && !l.groupe.empty() && l.groupe == groupe && l.cle == cle)
            trouvee = &l.valeur;
    }
    return trouvee;
}

std::optional<std::string> EntreeBureau::ValeurTexte(std::string_view groupe, std::string_view cle) const
{
    const std::string* v = Valeur(groupe, cle);
    if (v == nullptr) return std::nullopt;
    return DesechappeTexte(*v);
}

void EntreeBureau::Mets(std::string_view groupe, std::string_view cle, std::string_view valeur)
{
    size_t premiere = mesLignes.size(), derniereDuGroupe = mesLignes.size();
    for (size_t i = 0; i < mesLignes.size();) {
        Ligne& l = mesLignes[i];
        if (l.groupe != groupe || groupe.empty()) {
            ++i;
            continue;
        }
        if (l.sorte == Ligne::Sorte::Cle && l.cle == cle) {
            if (premiere == mesLignes.size()) {
                premiere = i;
                // An equal value leaves the line unmarked, so «Name = A» set to A keeps its
                // spacing in the file.
                if (l.valeur != valeur) {
                    l.valeur = valeur;
                    l.faite = true;
                }
            } else {
                // The next line slides into position i, hence no increment. Both saved positions
                // lie before i and stay valid.
                mesLignes.erase(mesLignes.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        // Comments and blank lines do not move the insertion point. With «[Desktop Entry]»,
        // «Name=A», a blank line and «[Autre]» at 0 to 3, it stays at 1 and a new key goes in at
        // 2, before the blank line.
        if (l.sorte != Ligne::Sorte::Brute) derniereDuGroupe = i;
        ++i;
    }
    if (premiere != mesLignes.size()) return;
    Ligne nouvelle;
    nouvelle.sorte = Ligne::Sorte::Cle;
    nouvelle.cle = cle;
    nouvelle.valeur = valeur;
    nouvelle.groupe = groupe;
    nouvelle.faite = true;
    if (derniereDuGroupe == mesLignes.size()) {
        Ligne titre;
        titre.sorte = Ligne::Sorte::Groupe;
        titre.groupe = groupe;
        titre.faite = true;
        mesLignes.push_back(std::move(titre));
        mesLignes.push_back(std::move(nouvelle));
        return;
    }
    mesLignes.insert(mesLignes.begin() + static_cast<std::ptrdiff_t>(derniereDuGroupe) + 1, std::move(nouvelle));
}

bool EntreeBureau::EnleveGroupe(std::string_view groupe)
{
    const size_t avant = mesLignes.size();
    // The header, keys, comments and blank lines of the group all carry its name and go together.
    // An empty name removes nothing, which spares the lines before the first header.
    std::erase_if(mesLignes, [&](const Ligne& l) { return !groupe.empty() && l.groupe == groupe; });
    return mesLignes.size() != avant;
}

std::string EntreeBureau::Texte() const
{
    std::string texte;
    for (const Ligne& l : mesLignes) {
        if (!l.faite) {
            texte += l.brute;
        } else if (l.sorte == Ligne::Sorte::Groupe) {
            texte += "[" + l.groupe + "]";
        } else {
            texte += l.cle + "=" + l.valeur;
        }
        texte += '\n';
    }
    return texte;
}

bool EntreeBureau::Ecris(const std::string& chemin) const
{
    std::error_code ec;
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    // The error code is not examined: if the folder could not be made, creating the temporary file
    // in it fails and that gives the false result.
    if (!dossier.empty()) std::filesystem::create_directories(dossier, ec);
    return EcrisFichierAtomique(chemin, Texte());
}

std::string EntreeBureau::ArgumentExec(std::string_view argument)
{
    // An empty argument is not simple: it becomes a pair of quotes, which ArgumentsExec reads back
    // as one empty argument.
    bool simple = !argument.empty();
    for (const char c : argument) simple = simple && CaractereSimple(c);
    if (simple) return std::string(argument);
    // Quoted, then the string escape of the value: each backslash doubled,
    // a line feed or a carriage return written as its escape (the quote
    // keeps the character it gives back).
    std::string valeur = "\"";
    for (const char c : argument) {
        // Two layers add up here. A «$» is written as \\$, which the string unescape turns into \$
        // and the unquoting into $. A backslash becomes four: two after the first step, one after
        // the second.
        if (c == '"' || c == '`' || c == '$' || c == '\\') valeur += "\\\\";
        if (c == '\\') {
            valeur += "\\\\";
        } else if (c == '\n') {
            valeur += "\\n";
        } else if (c == '\r') {
            valeur += "\\r";
        } else {
            valeur += c;
        }
    }
    valeur += '"';
    return valeur;
}

std::string EntreeBureau::DesechappeTexte(std::string_view valeur)
{
    std::string texte;
    for (size_t i = 0; i < valeur.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept.
        if (valeur[i] != '\\' || i + 1 == valeur.size()) {
            texte += valeur[i];
            continue;
        }
        // Consuming both characters at once keeps an escaped backslash from joining what follows:
        // \\n gives a backslash and an n, not a line feed.
        const char c = valeur[++i];
        switch (c) {
            case 's': texte += ' '; break;
            case 'n': texte += '\n'; break;
            case 't': texte += '\t'; break;
            case 'r': texte += '\r'; break;
            case '\\': texte += '\\'; break;
            default:  // not a string escape: kept for the «Exec» quoting
                texte += '\\';
                texte += c;
        }
    }
    return texte;
}

// Undoes the layers in the reverse order of ArgumentExec: "a\\$b" c first becomes "a\$b" c, then
// the arguments a$b and c. An empty or blank value gives an empty list, which differs from the
// none of an unclosed quote.
std::optional<std::vector<std::string>> EntreeBureau::ArgumentsExec(std::string_view valeur)
{
    const std::string texte = DesechappeTexte(valeur);
    std::vector<std::string> arguments;
    size_t i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
        if (i == texte.size()) break;
        std::string arg;
        if (texte[i] == '"') {
            bool ferme = false;
            for (++i; i < texte.size(); ++i) {
                if (texte[i] == '\\' && i + 1 < texte.size()) {
                    arg += texte[++i];
                } else if (texte[i] == '"') {
                    ferme = true;
                    ++i;
                    break;
                } else {
                    arg += texte[i];
                }
            }
            if (!ferme) return std::nullopt;
        } else {
            while (i < texte.size() && texte[i] != ' ' && texte[i] != '\t') arg += texte[i++];
        }
        arguments.push_back(std::move(arg));
    }
    return arguments;
}

}  // namespace plat
