/*
 * Serialises a description held in plain public fields into one byte image, then writes it to
 * disk. A test fills the fields and calls Ecris, which gets the image from Octets02. That method
 * builds each section in its own buffer first, because the header holds their sizes and comes
 * before them. Indexee, Scindee and Cles lay out the sections and take a callback that writes one
 * entry. Counts and widths are computed from the containers, while flags and marker bytes go out
 * exactly as the test gave them.
 */
#pragma once
// Writes etymology data files ("Zaduzodu.02.psi") from a description of
// their content, in the layout the reader takes: the header (17 section
// sizes, the word groups, the excluded words), the indexed text sections,
// the keyed sections, the two hash-table sections in the table's own slot
// order, and the split sections of the sources and etymology words. Texts
// are coded with the etymology code. A section may be replaced by bytes of
// the test's own, to damage it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/huffman/CodeHuffmanUniChaineDiacro.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/TableHache.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InfoLangueIndex.h"

struct EcrivainDicoDiacro {
    using Octets = std::vector<unsigned char>;

    // drapeaux decides which of the other fields EcrisMot writes. A field filled in without its
    // flag is silently left out, and a flag set without its field writes the default value.
    struct Mot {
        std::uint16_t drapeaux = 0;
        std::uint32_t noMot = 0;
        // Written when 0x0200 or 0x0400 is set; one value serves for both flags.
        std::uint32_t complement = 0;
        // Goes out together with flexion2 under the single flag 0x0100.
        std::uint32_t flexion1 = 0;
        std::uint32_t flexion2 = 0;
        // Pairs of bytes written under 0x0080 after their count. With the flag set and no pair, a
        // count of 0 is still written.
        std::vector<std::pair<std::uint8_t, std::uint8_t>> intervalles;
        // Last byte of the record, present under 0x1000.
        std::uint8_t cleOrdre = 0;
    };
    struct Etymon {
        Mot mot;
        std::uint8_t certitude = 0;
    };
    struct LangueSource {
        std::uint32_t id = 0;
        std::uint8_t certitude = 0;
    };
    struct SensSource {
        std::array<std::uint32_t, 4> numeros{};
        std::uint8_t certitude = 0;
    };
    struct Source {
        std::uint8_t separateur = 0;
        std::uint8_t drapeaux = 0;
        std::vector<Etymon> etymons;
        std::vector<LangueSource> langues;
        std::vector<SensSource> sens;
    };
    struct MotEtymologie {
        // The default 0 matches the empty entry that sources starts with, so the first list a test
        // appends has index 1.
        std::uint32_t indexSources = 0;
        Mot mot;
        std::vector<Mot> decoupure;
    };
    struct Groupe {
        std::vector<Mot> membres;
        Mot mot;
    };
    struct Langue {
        std::string secondNom;
        std::string nom;
        std::uint8_t drapeaux = 0;
        std::uint32_t groupe = 0;
        std::uint32_t guide = 0;
    };

    // Written in the header, between the section sizes and the excluded words, so no section size
    // covers these bytes.
    std::vector<Groupe> groupes;
    std::vector<std::int32_t> exclus;
    // Sections 1, 2, 3, 5, 6, 7: one text an entry (UTF-8).
    std::map<int, std::vector<std::string>> textes;
    // Section 4.
    std::vector<Langue> langues;
    // Section 8: word -> (marker, paragraphs).
    std::map<std::int32_t, std::pair<std::uint8_t, std::vector<std::string>>> remarques;
    // Section 9: word -> (count byte, references).
    std::map<std::int32_t, std::pair<std::uint8_t, std::vector<std::array<std::uint32_t, 4>>>> renvois;
    // Section 10: word -> (language, origin) pairs.
    std::map<std::int32_t, std::vector<std::pair<std::uint8_t, std::uint8_t>>> languesMots;
    // Section 11: language -> guide code.
    std::map<std::uint8_t, std::uint32_t> guides;
    // Sections 13/16: entry i holds a list of sources (entry 0 stands for
    // "no sources" and is written empty).
    std::vector<std::vector<Source>> sources{std::vector<Source>{}};
    // Sections 14/17.
    std::vector<MotEtymologie> motsEtymologies;
    // Sections whose bytes are given as they are (1 to 17).
    std::map<int, Octets> sectionsBrutes;

    // A word record of these flags and number, nothing else.
    static Mot M(std::uint16_t drapeaux, std::uint32_t noMot)
    {
        Mot m;
        m.drapeaux = drapeaux;
        m.noMot = noMot;
        return m;
    }

    static void Compact(bdx::TamponMemoire& t, std::uint64_t v) { bdx::EcrisEntierCompact(t, v); }
    static void Octet(bdx::TamponMemoire& t, std::uint8_t o) { bdx::EcrisOctet(t, o); }
    static void PetitBoutiste(bdx::TamponMemoire& t, std::uint32_t v, unsigned largeur)
    {
        // Lowest byte first: 0x1234 with a width of 2 gives 34 12. The width must not exceed 4,
        // since shifting a 32-bit value by 32 or more is undefined; bytes above the width are
        // dropped.
        for (unsigned i = 0; i < largeur; ++i) t.Mets(static_cast<unsigned char>(v >> (8 * i)));
    }
    static Octets Contenu(bdx::TamponMemoire& t)
    {
        const unsigned char* d = t.DonneDonnees();
        // Copies the bytes out, so the result outlives the buffer. The null test avoids building a
        // range from a null pointer and gives an empty vector instead.
        return d == nullptr ? Octets() : Octets(d, d + t.DonneTaille());
    }
    // Smallest number of bytes, from 1 to 4, that holds max: 0 and 255 give 1, 256 gives 2, 65536
    // gives 3. It stops at 4, the most PetitBoutiste can take.
    static unsigned Largeur(std::uint64_t max)
    {
        unsigned w = 1;
        while (w < 4 && (max >> (8 * w)) != 0) ++w;
        return w;
    }
    static const CodeHuffmanUniChaineDiacro& Code()
    {
        // Built on the first call and then shared by every text written.
        static const CodeHuffmanUniChaineDiacro code;
        return code;
    }
    static void Texte(bdx::TamponMemoire& t, const std::string& utf8)
    {
        Code().EcrisChaine(UniChaine(utf8, UniChaine::kCodageUTF8), t);
    }
    static void EcrisMot(bdx::TamponMemoire& t, const Mot& m)
    {
        // The flags come first and at fixed width, because they tell which fields follow.
        PetitBoutiste(t, m.drapeaux, 2);
        // Under 0x4000 the record is these two bytes alone, even if other flags are set.
        if (m.drapeaux & 0x4000) return;
        Compact(t, m.noMot);
        if (m.drapeaux & 0x0600) Compact(t, m.complement);
        if (m.drapeaux & 0x0100) {
            Compact(t, m.flexion1);
            Compact(t, m.flexion2);
        }
        if (m.drapeaux & 0x0080) {
            Compact(t, m.intervalles.size());
            for (const auto& [d, f] : m.intervalles) {
                Octet(t, d);
                Octet(t, f);
            }
        }
        if (m.drapeaux & 0x1000) Octet(t, m.cleOrdre);
    }
    static void EcrisSource(bdx::TamponMemoire& t, const Source& s)
    {
        Octet(t, s.separateur);
        Octet(t, s.drapeaux);
        Compact(t, s.etymons.size());
        for (const Etymon& e : s.etymons) {
            EcrisMot(t, e.mot);
            Octet(t, e.certitude);
        }
        Compact(t, s.langues.size());
        for (const LangueSource& l : s.langues) {
            Compact(t, l.id);
            Octet(t, l.certitude);
        }
        Compact(t, s.sens.size());
        for (const SensSource& n : s.sens) {
            for (std::uint32_t v : n.numeros) Compact(t, v);
            Octet(t, n.certitude);
        }
    }

    // An indexed section of entries, each made by `ecris(tampon, i)`: the
    // index and the data of a split section, one after the other.
    template <class Ecris>
    static Octets Indexee(std::size_t n, Ecris ecris)
    {
        // Offsets count from the start of the data part, not of the section, so the two parts can
        // be joined without adjusting them.
        auto [index, donnees] = Scindee(n, ecris);
        index.insert(index.end(), donnees.begin(), donnees.end());
        return index;
    }
    // A keyed section (keys ascending, as the map gives them).
    template <class Valeur, class Ecris>
    static Octets Cles(const std::map<std::int32_t, Valeur>& entrees, Ecris ecris)
    {
        bdx::TamponMemoire donnees(256);
        std::vector<std::pair<std::int32_t, std::uint32_t>> index;
        std::int64_t cleMax = 0;
        for (const auto& [cle, valeur] : entrees) {
            // The offset is taken before the entry is written, so it marks where that entry
            // begins.
            index.emplace_back(cle, static_cast<std::uint32_t>(donnees.DonnePosition()));
            ecris(donnees, valeur);
            cleMax = std::max<std::int64_t>(cleMax, cle);
        }
        const unsigned wk = cleMax < 0 ? 4 : Largeur(static_cast<std::uint64_t>(cleMax));
        // Offsets never decrease, so the last one is the largest and sets the width for all.
        const unsigned wv = Largeur(index.empty() ? 0 : index.back().second);
        bdx::TamponMemoire t(256);
        Compact(t, index.size());
        Octet(t, static_cast<std::uint8_t>(wk));
        Octet(t, static_cast<std::uint8_t>(wv));
        // Keys 5 and 300 with 10 bytes of data each have offsets 0 and 10, so wk is 2 and wv is 1.
        // The index entries are then 05 00 00 and 2C 01 0A, and the data follows.
        for (const auto& [cle, d] : index) {
            PetitBoutiste(t, static_cast<std::uint32_t>(cle), wk);
            PetitBoutiste(t, d, wv);
        }
        const Octets o = Contenu(donnees);
        t.Mets(o.data(), o.size());
        return Contenu(t);
    }
    // A split section: (index part, data part).
    template <class Ecris>
    static std::pair<Octets, Octets> Scindee(std::size_t n, Ecris ecris)
    {
        bdx::TamponMemoire donnees(256);
        std::vector<std::uint32_t> decalages;
        for (std::size_t i = 0; i < n; ++i) {
            // Entries of 100, 200 and 50 bytes get offsets 0, 100 and 300. The last needs two
            // bytes, so all three are stored on two. The length of an entry is not stored.
            decalages.push_back(static_cast<std::uint32_t>(donnees.DonnePosition()));
            ecris(donnees, i);
        }
        const unsigned w = Largeur(decalages.empty() ? 0 : decalages.back());
        bdx::TamponMemoire t(256);
        Compact(t, n);
        Octet(t, static_cast<std::uint8_t>(w));
        for (std::uint32_t d : decalages) PetitBoutiste(t, d, w);
        return {Contenu(t), Contenu(donnees)};
    }

    Octets Octets02() const
    {
        std::map<int, Octets> s;
        for (int k : {1, 2, 3, 5, 6, 7}) {
            const auto it = textes.find(k);
            // Stands in for a section absent from textes, which then comes out as a count of 0 and
            // a width byte of 1. It is declared here so that the reference below stays valid while
            // Indexee runs.
            const std::vector<std::string> vide;
            const std::vector<std::string>& liste = it != textes.end() ? it->second : vide;
            s[k] = Indexee(liste.size(), [&](bdx::TamponMemoire& t, std::size_t i) { Texte(t, liste[i]); });
        }
        s[4] = Indexee(langues.size(), [&](bdx::TamponMemoire& t, std::size_t i) {
            Texte(t, langues[i].secondNom);
            Texte(t, langues[i].nom);
            Octet(t, langues[i].drapeaux);
            Compact(t, langues[i].groupe);
            Compact(t, langues[i].guide);
        });
        s[8] = Cles(remarques, [](bdx::TamponMemoire& t, const auto& r) {
            Octet(t, r.first);
            Compact(t, r.second.size());
            for (const std::string& p : r.second) Texte(t, p);
        });
        s[9] = Cles(renvois, [](bdx::TamponMemoire& t, const auto& r) {
            // The given byte is independent of the real count on the next line, so a test can make
            // the two disagree.
            Octet(t, r.first);
            Compact(t, r.second.size());
            for (const auto& n : r.second)
                for (std::uint32_t v : n) Compact(t, v);
        });
        {
            bdx::TableHache<std::int32_t, bdx::ListeT<diacro::InfoLangueIndex>> table(113, 0.8f);
            for (const auto& [mot, paires] : languesMots) {
                bdx::ListeT<diacro::InfoLangueIndex> l(4);
                // The map holds (language, origin), but the structure takes the origin first,
                // hence the swap.
                for (const auto& [langue, origine] : paires) l.AjouteFin(diacro::InfoLangueIndex{origine, langue});
                table.Mets(mot, l);
            }
            bdx::TamponMemoire t(256);
            table.Ecris(t);
            s[10] = Contenu(t);
        }
        {
            bdx::TableHache<std::uint8_t, std::uint32_t> table(113, 0.8f);
            for (const auto& [langue, code] : guides) table.Mets(langue, code);
            bdx::TamponMemoire t(256);
            table.Ecris(t);
            s[11] = Contenu(t);
        }
        // Even without entries, the index part holds a count of 0 and a width byte; only the data
        // part is empty.
        const auto s12 = Scindee(0, [](bdx::TamponMemoire&, std::size_t) {});
        const auto s13 = Scindee(sources.size(), [&](bdx::TamponMemoire& t, std::size_t i) {
            // An empty list still writes its count of 0, so entry 0 takes up room in the data.
            Compact(t, sources[i].size());
            for (const Source& src : sources[i]) EcrisSource(t, src);
        });
        const auto s14 = Scindee(motsEtymologies.size(), [&](bdx::TamponMemoire& t, std::size_t i) {
            const MotEtymologie& m = motsEtymologies[i];
            Compact(t, m.indexSources);
            EcrisMot(t, m.mot);
            Compact(t, m.decoupure.size());
            for (const Mot& d : m.decoupure) EcrisMot(t, d);
        });
        // The index of split section k goes to k and its data to k + 3, so all three indexes
        // precede the three data parts in the file.
        s[12] = s12.first;
        s[15] = s12.second;
        s[13] = s13.first;
        s[16] = s13.second;
        s[14] = s14.first;
        s[17] = s14.second;
        // Must come after all sections are built, or they would overwrite the replacement, and
        // before the sizes are written, so that the header gives the length of the replacing
        // bytes. Replacing one half of a split section leaves the other half as built.
        for (const auto& [k, o] : sectionsBrutes) s[k] = o;

        bdx::TamponMemoire t(256);
        Octet(t, 1);
        for (int k = 1; k <= 17; ++k) Compact(t, s[k].size());
        Compact(t, groupes.size());
        for (const Groupe& g : groupes) {
            Compact(t, g.membres.size());
            for (const Mot& m : g.membres) EcrisMot(t, m);
            EcrisMot(t, g.mot);
        }
        Compact(t, exclus.size());
        // Fixed four bytes rather than the compact form, which keeps the bit pattern of negative
        // values: -1 gives FF FF FF FF.
        for (std::int32_t e : exclus) PetitBoutiste(t, static_cast<std::uint32_t>(e), 4);
        // Same order as the sizes above, with nothing between sections, so a section's start is
        // found by adding up the sizes before it.
        for (int k = 1; k <= 17; ++k) t.Mets(s[k].data(), s[k].size());
        return Contenu(t);
    }

    void Ecris(const std::filesystem::path& chemin) const
    {
        const Octets o = Octets02();
        // Binary mode keeps 0A bytes from being translated on Windows. The temporary stream is
        // closed at the end of the statement, so the file can be reopened as soon as this returns;
        // an existing file is replaced.
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
};
