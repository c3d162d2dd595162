#pragma once
// A desktop entry (the freedesktop.org «.desktop» file that menus and the
// session's autostart read): groups «[Nom]» of «Clé=valeur» lines.
//
// Read back whole: every line is kept as it came (comments, blank lines,
// groups and keys this system does not know), so that an entry rewritten
// after one value changed differs from the file only in that value. A key
// line is trimmed of blanks around the key and the value; a value keeps its
// escapes (\s, \n, \t, \r, \\) as written, `Valeur` answering it as
// written and `ValeurTexte` unescaped.
//
// Refused (no entry): a line of 64 KiB or more, a group given twice, a
// file over 1 MiB or that is not a regular file. Nothing else refuses an
// entry: what each caller needs of it (UTF-8 values, a «Name») is its own
// check.
//
// Written whole through EcrisFichierAtomique (a temporary file renamed over
// the entry), so that a reader never meets half an entry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class EntreeBureau {
public:
    static constexpr size_t kLongueurMaxLigne = 64 * 1024;
    static constexpr size_t kTailleMaxFichier = 1024 * 1024;
    static constexpr const char* kGroupePrincipal = "Desktop Entry";

    // The entry of the bytes; none when refused.
    static std::optional<EntreeBureau> DepuisOctets(std::string_view octets);
    // The entry of a regular file of at most kTailleMaxFichier bytes; none
    // when it is missing, refused or unreadable.
    static std::optional<EntreeBureau> Lis(const std::string& chemin);

    // The groups in file order.
    std::vector<std::string> Groupes() const;
    bool AGroupe(std::string_view groupe) const;
    // The value of the key in the group, as written (the last line of the
    // key when it is given twice); null when missing.
    const std::string* Valeur(std::string_view groupe, std::string_view cle) const;
    // The same with the string escapes undone.
    std::optional<std::string> ValeurTexte(std::string_view groupe, std::string_view cle) const;
    // Sets the key's value (written as given: the caller escapes): the
    // key's first line is changed and its later ones removed; a new key goes
    // after the group's last key line; a new group is added at the end.
    void Mets(std::string_view groupe, std::string_view cle, std::string_view valeur);
    // Removes a group and its lines; false when there is none.
    bool EnleveGroupe(std::string_view groupe);

    // The entry's text, its lines in order, each ended by a line feed.
    std::string Texte() const;
    // Writes the entry whole at the path (the folder made when missing);
    // false when it could not be written.
    bool Ecris(const std::string& chemin) const;

    // ---- «Exec» values
    // One argument of an «Exec» line: as it is when made of plain
    // characters, else inside double quotes with «"», «`», «$» and «\»
    // escaped by a backslash; the string escape of the value (a backslash
    // doubled) is applied too, so the result goes into Mets as it is.
    static std::string ArgumentExec(std::string_view argument);
    // The arguments of an «Exec» value as written in the file (string
    // escapes undone, then quotes); none for an unclosed quote.
    static std::optional<std::vector<std::string>> ArgumentsExec(std::string_view valeur);
    // Undoes the string escapes of a value.
    static std::string DesechappeTexte(std::string_view valeur);

    bool operator==(const EntreeBureau& autre) const { return Texte() == autre.Texte(); }

private:
    struct Ligne {
        enum class Sorte { Brute, Groupe, Cle } sorte = Sorte::Brute;
        std::string brute;   // the line as read (empty for a line made here)
        bool faite = false;  // made or changed here: written from its parts
        std::string cle;     // of a key line
        std::string valeur;  // of a key line, as written
        std::string groupe;  // the group a line is in, or a group line's name ("" before any)
    };
    std::vector<Ligne> mesLignes;
};

}  // namespace plat
