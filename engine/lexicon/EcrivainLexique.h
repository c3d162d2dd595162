#pragma once
// The writer of the lexicon: from written forms with their payloads, texts of
// the level-2 region and the companion tables, it lays out "Zaduzodu.psi"
// (header, level-2 region, bit-packed trie) and "Zaduzodu.tables" exactly as
// the trie levels read them. Used by the lexicon compiler and by the tests'
// fixtures.
//
// Use:
//   EcrivainLexique e(descriptions);            // the 8 decoder descriptions
//   int chat = e.AjouteLexeme("chat", SuiteBits().Categorie(45, 0, false)...);
//   e.AjouteForme("chats", chat);               // a form referring to it
//   int jett = e.AjouteForme("jett", jeter, SuiteBits().Bits(0, 8).Bits(37, 10));
//   ... SuiteBits().PositionForme(jett) ...     // a payload naming that form
//   int note = e.AjouteEnregistrementNiveau2(SuiteBits().Bit(1).ChaineCodee("..."));
//   ... e.MetsLexieConnue(1, lexemeA); e.MetsCodeLettre(45, '-'); ...
//   std::string erreur;
//   if (!e.Termine(&erreur)) ...;               // every limit is checked here
//   e.EcrisFichiers(dossier, &erreur);          // or DonneFichierLexique()...
//
// Lexemes and level-2 records are named by keys (handles from 0, in the
// order of creation); payloads refer to them through the SuiteBits
// references below, resolved once everything is laid out: entry positions
// (bit position of the entry's letter), lexeme numbers (ids from 1 in
// ascending position order) and level-2 offsets. Referring forms have keys
// of their own (from 0, in the order of AjouteForme) for their entry
// positions; every entry, a lexeme's or a form's, is inline, so that its
// position names its letter, link bit 0 and length code.
//
// Checked limits (Termine fails with a message naming the first broken
// one): every link points backwards to a byte-aligned node at a distance
// below 2^22 bytes; inline contents of at most 2,047 bits; entry positions
// below 2^25 bits; lexeme numbers below 2^18; level-2 records of at most
// 2,000 bytes; every level-2 reference fits its width against its table
// entry (13 bits, 8,191 bytes, for the texts of code 2703); forms of 1 to 99
// bytes without byte 0 or 0xFF. Both regions end with 8 zero bytes, so that
// the bit reader never reads past the file's data.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/TablesZaduzodu.h"

// A run of bits of the lexicon with symbolic parts (decoder codes and
// references) that the writer resolves when it lays the data out. Every part
// has a fixed width once the decoders are known.
class SuiteBits {
public:
    enum class Sorte : uint8_t {
        kBits,             // valeur on nb bits
        kCode,             // symbol valeur of decoder nb
        kLettres,          // 8-bit letters of texte, then 0
        kChaineCodee,      // letters of texte through decoders 0 and 1 by context, then 0
        kPositionLexeme,   // entry position of lexeme cle, on nb bits
        kNumeroLexeme,     // lexeme number of lexeme cle, on nb bits
        kDecalageNiveau2,  // offset of record cle minus table entry valeur, on nb bits
        kTexteNiveau2,     // offset of record cle minus the entry of the owner's bucket, 13 bits
        kPositionForme,    // entry position of referring form cle, on nb bits
    };
    struct Partie {
        Sorte sorte;
        int nb;
        int64_t valeur;
        int cle;
        std::string texte;
    };

    SuiteBits& Bits(uint32_t valeur, int nb);  // nb 0 to 32
    SuiteBits& Bit(bool b) { return Bits(b ? 1 : 0, 1); }
    SuiteBits& Code(int decodeur, int symbole);
    SuiteBits& Lettres(std::string_view texte);
    SuiteBits& ChaineCodee(std::string_view texte);
    SuiteBits& PositionLexeme(int cle, int nb = 25);
    SuiteBits& NumeroLexeme(int cle, int nb = 18);
    // The entry position of a referring form (a key of AjouteForme).
    SuiteBits& PositionForme(int cleForme, int nb = 25);
    SuiteBits& DecalageNiveau2(int enregistrement, int entreeTable, int nb);
    // The 13-bit text offset that follows code 2703 in a lexeme's trait list;
    // only inside the content given to AjouteLexeme (the bucket is that of
    // the lexeme, DonneCase401 of its number).
    SuiteBits& TexteNiveau2(int enregistrement);
    SuiteBits& Suite(const SuiteBits& autre);

    // Helpers for the lexicon's fixed fields.
    // Category: its code (decoder 2), the 2-bit value, the flag bit.
    SuiteBits& Categorie(int code, int valeur2, bool drapeau);
    // Trait or relation code (decoder 3).
    SuiteBits& CodeTrait(int code) { return Code(3, code); }
    // A verb's inflection descriptor, in its shortest form: model index 1 to
    // 4 with flags 3 and no paradigm set take 1 to 5 bits; index 0 (model
    // given after, in 10 bits, by the caller) writes "10" and the flags;
    // anything else "11110", the flags, index - 1 on 2 bits and the set.
    SuiteBits& DescripteurVerbe(int drapeaux, int indexModele, int ensemble);

    const std::vector<Partie>& DonneParties() const { return mesParties; }
    bool EstVide() const { return mesParties.empty(); }

private:
    std::vector<Partie> mesParties;
};

// The length code of inline contents: 6 bits a > 4 for 5 to 63; else a and a
// + 6 bits for 64 to 2,047. False (nothing written) outside 5 to 2,047.
bool EcrisCodeLongueur(unsigned char* octets, int* position, int longueur);

class EcrivainLexique {
public:
    // descriptions: the eight decoder descriptions (root, symbols - 1, nodes).
    explicit EcrivainLexique(const std::array<std::vector<uint16_t>, TablesZaduzodu::kNbDescriptions>& descriptions);
    ~EcrivainLexique();
    EcrivainLexique(EcrivainLexique&&) noexcept;
    EcrivainLexique& operator=(EcrivainLexique&&) noexcept;
    EcrivainLexique(const EcrivainLexique&) = delete;
    EcrivainLexique& operator=(const EcrivainLexique&) = delete;

    // A lexeme's own entry (payload kind 0) at a written form (8-bit Mac
    // Roman): contenu is what follows the kind bit (the category and the
    // record data). Returns the lexeme's key.
    int AjouteLexeme(std::string_view forme, SuiteBits contenu);
    // A form that refers to a lexeme's entry (payload kind 1): the 25-bit
    // reference, then suite (what the readers take after it: a verb stem's
    // flags byte and model, a noun form's inflection word...). Returns the
    // form's key. suite may name the form's own lexeme or other forms, but
    // no level-2 text of code 2703 (that belongs to a lexeme's content).
    int AjouteForme(std::string_view forme, int cleLexeme, SuiteBits suite = {});
    // Replaces the content of a lexeme's entry, for contents that name the
    // lexeme's own referring forms (added after the lexeme, since they need
    // its key).
    void MetsContenuLexeme(int cleLexeme, SuiteBits contenu);
    // A record of the level-2 region (read from its first byte, bit 8 of the
    // window). Returns its key.
    int AjouteEnregistrementNiveau2(SuiteBits contenu);
    // Sets an entry of the 406-entry offset table to a record's offset
    // (entries that no reference and no call sets are 0; an entry used as a
    // base by references becomes the smallest offset referred to).
    void MetsDebut(int entree, int enregistrement);

    // Companion tables.
    void MetsTablesFlexion(std::vector<uint32_t> table1, std::vector<uint32_t> table2);
    void MetsParadigmes(std::vector<uint8_t> octets);  // TablesParadigmes::Ecris()
    void MetsLexieConnue(int code, int cleLexeme);     // code 0 to 1,250
    // A lexeme's class value (0 to 99). Once any class is given, the tables
    // hold one for every lexeme (0 for the others); without any, none.
    void MetsClasseLexie(int cleLexeme, uint8_t classe);
    void MetsCodeLettre(int categorie, char code);
    void MetsCategoriesPersonnelles(std::vector<uint16_t> categories);  // 16

    // Lays everything out and checks every limit; false with a message on
    // the first broken one (the files are then not available).
    bool Termine(std::string* erreur);

    // After a successful Termine.
    const std::vector<uint8_t>& DonneFichierLexique() const { return monFichier; }
    const std::vector<uint8_t>& DonneFichierTables() const { return mesOctetsTables; }
    const TablesZaduzodu& DonneTables() const { return mesTables; }
    uint32_t DonneRacine() const { return mesTables.maRacine; }
    int32_t DonnePosition(int cleLexeme) const;       // entry position, -1 when unknown
    int32_t DonnePositionForme(int cleForme) const;   // a referring form's entry position, -1 when unknown
    int32_t DonneNoLexie(int cleLexeme) const;        // lexeme number, -1 when unknown
    int32_t DonneDecalage(int enregistrement) const;  // level-2 offset, -1 when unknown
    // Writes "Zaduzodu.psi" and "Zaduzodu.tables" into the folder (replacing
    // them); false with a message when a file cannot be written.
    bool EcrisFichiers(const std::string& dossier, std::string* erreur) const;

private:
    struct Impl;
    std::unique_ptr<Impl> moi;
    std::vector<uint8_t> monFichier;
    std::vector<uint8_t> mesOctetsTables;
    TablesZaduzodu mesTables;
};
