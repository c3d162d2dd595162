/*
 * Turns four maps, filled by the caller, into one byte stream and saves it. Ecris calls Octets05,
 * which runs Table once per map in a fixed order, each time with a lambda that encodes one entry.
 * Table gathers the entries in a separate buffer, so their offsets and the column widths are known
 * before the header and index go out. Texts pass through one shared Huffman code, and the byte
 * helpers forward to EcrivainDicoDiacro. Numbers such as a source's auteur are written as given,
 * without a lookup in the other maps.
 */
#pragma once
// Writes word-history data files ("Zaduzodu.05.psi") from a description of
// their content: the four keyed tables (authors, sources, attestations,
// words) one after the other, texts coded with the history code.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/huffman/CodeHuffmanUniChaineHistorique.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"

struct EcrivainDicoHistorique {
    using Octets = std::vector<unsigned char>;

    struct Forme {
        std::uint8_t deduite = 0;
        std::uint32_t debut = 0;
        std::uint32_t longueur = 0;
        std::string texte;
    };
    struct Attestation {
        std::uint32_t source = 0;
        std::vector<Forme> formes;
        std::string citation;
    };
    struct Source {
        std::uint32_t auteur = 0;
        std::vector<std::string> liens;
        std::string titre;
    };
    struct Siecle {
        std::uint32_t numero = 0;
        std::vector<std::uint32_t> attestations;
    };
    // When renvoi is set, the other fields are not written at all, so values put in them have no
    // effect on the file.
    struct Mot {
        // A redirect when not 0.
        std::uint32_t renvoi = 0;
        std::uint32_t compte1 = 0;
        std::uint32_t compte2 = 0;
        std::vector<std::uint32_t> numeros;
        std::vector<Siecle> siecles;
    };

    std::map<std::uint32_t, std::string> auteurs;
    std::map<std::uint32_t, Source> sources;
    std::map<std::uint32_t, Attestation> attestations;
    std::map<std::uint32_t, Mot> mots;

    static const CodeHuffmanUniChaineHistorique& Code()
    {
        // Built at the first call and then shared by all texts, so the code is set up once per
        // process.
        static const CodeHuffmanUniChaineHistorique code;
        return code;
    }
    static void Texte(bdx::TamponMemoire& t, const std::string& utf8)
    {
        Code().EcrisChaine(UniChaine(utf8, UniChaine::kCodageUTF8), t);
    }
    static Octets Contenu(bdx::TamponMemoire& t) { return EcrivainDicoDiacro::Contenu(t); }
    static void PetitBoutiste(bdx::TamponMemoire& t, std::uint32_t v, unsigned largeur)
    {
        EcrivainDicoDiacro::PetitBoutiste(t, v, largeur);
    }
    static unsigned Largeur(std::uint64_t max) { return EcrivainDicoDiacro::Largeur(max); }

    // Layout of one table: four zero bytes, the key width, the offset width, the entry count, the
    // data size, the (key, offset) pairs, then the data. ecris must append exactly one entry to
    // the buffer it is given.
    template <class Valeur, class Ecris>
    static void Table(bdx::TamponMemoire& sortie, const std::map<std::uint32_t, Valeur>& entrees, Ecris ecris)
    {
        bdx::TamponMemoire donnees(256);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> index;
        std::uint32_t cleMax = 0;
        for (const auto& [cle, v] : entrees) {
            // The position is taken before ecris runs, so it is the entry's start, counted from
            // the beginning of the data and not of the file.
            index.emplace_back(cle, static_cast<std::uint32_t>(donnees.DonnePosition()));
            ecris(donnees, v);
            cleMax = std::max(cleMax, cle);
        }
        // Offsets grow with each entry, so the last one is the largest: with offsets 0, 5 and 300
        // the width is worked out from 300. An empty map uses 0 for both widths.
        const unsigned wk = Largeur(cleMax), wv = Largeur(index.empty() ? 0 : index.back().second);
        PetitBoutiste(sortie, 0, 4);
        sortie.Mets(static_cast<unsigned char>(wk));
        sortie.Mets(static_cast<unsigned char>(wv));
        PetitBoutiste(sortie, static_cast<std::uint32_t>(index.size()), 4);
        PetitBoutiste(sortie, static_cast<std::uint32_t>(donnees.DonneTaille()), 4);
        for (const auto& [cle, d] : index) {
            PetitBoutiste(sortie, cle, wk);
            PetitBoutiste(sortie, d, wv);
        }
        const Octets o = Contenu(donnees);
        sortie.Mets(o.data(), o.size());
    }

    Octets Octets05() const
    {
        bdx::TamponMemoire t(256);
        Table(t, auteurs, [](bdx::TamponMemoire& d, const std::string& a) { Texte(d, a); });
        Table(t, sources, [](bdx::TamponMemoire& d, const Source& s) {
            bdx::EcrisEntierCompact(d, s.auteur);
            bdx::EcrisEntierCompact(d, s.liens.size());
            for (const std::string& l : s.liens) Texte(d, l);
            Texte(d, s.titre);
        });
        Table(t, attestations, [](bdx::TamponMemoire& d, const Attestation& a) {
            bdx::EcrisEntierCompact(d, a.source);
            bdx::EcrisEntierCompact(d, a.formes.size());
            for (const Forme& f : a.formes) {
                bdx::EcrisOctet(d, f.deduite);
                bdx::EcrisEntierCompact(d, f.debut);
                bdx::EcrisEntierCompact(d, f.longueur);
                Texte(d, f.texte);
            }
            Texte(d, a.citation);
        });
        Table(t, mots, [](bdx::TamponMemoire& d, const Mot& m) {
            // A redirect is the flag 0x01 and its target, nothing more; the return keeps the
            // counts and lists out.
            if (m.renvoi != 0) {
                bdx::EcrisOctet(d, 0x01);
                bdx::EcrisEntierCompact(d, m.renvoi);
                return;
            }
            // Flag 0x02 announces the numeros list. Without it the list's count is left out too,
            // whereas an empty siecles list still writes a count of 0.
            bdx::EcrisOctet(d, m.numeros.empty() ? 0 : 0x02);
            bdx::EcrisEntierCompact(d, m.compte1);
            bdx::EcrisEntierCompact(d, m.compte2);
            if (!m.numeros.empty()) {
                bdx::EcrisEntierCompact(d, m.numeros.size());
                for (std::uint32_t n : m.numeros) bdx::EcrisEntierCompact(d, n);
            }
            bdx::EcrisEntierCompact(d, m.siecles.size());
            for (const Siecle& s : m.siecles) {
                bdx::EcrisEntierCompact(d, s.numero);
                bdx::EcrisEntierCompact(d, s.attestations.size());
                for (std::uint32_t a : s.attestations) bdx::EcrisEntierCompact(d, a);
            }
        });
        return Contenu(t);
    }

    void Ecris(const std::filesystem::path& chemin) const
    {
        const Octets o = Octets05();
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
};
