/*
 * Turns record trees, lexeme entries, sentences and sources held in memory into the bit-packed
 * Combi.01.psi to Combi.09.psi files. A caller fills the public members, runs IndexeCombis to
 * derive the lexeme lists from the records, then calls Ecris, which builds the files one after
 * another from that shared state. Two steps pass results on: Fichier07 fills decalages for
 * Fichier08, and Fichier01 collects the block sizes for Fichier02. Values with a Huffman code go
 * through Symbole, which throws when the code has no entry for them; many other numbers take
 * fixed-width bit fields and must fit them.
 */
#pragma once
// Writer of the nine combinations data files, for the tests and the
// benchmark: records are described as trees, the lexeme lists are given or
// built from the records, and every file is written in the layout that
// DonneesCombi reads (the fixed codes T0-T5, zlib for the sentences and the
// string pool).

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/huffman/CodeHuffmanUniChaineCombiSources.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/TableHuffman.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/TablesHuffCombi.h"

namespace ecrivain_combi {

struct Noeud;

// An edge of the tree. The child sits in a vector because Noeud is still incomplete here and
// contains links itself; Collecte and EcrisNoeud read noeud[0] without checking, so build links
// with Noeud::Lie.
struct Lien {
    // Written on 5 bits, so 0 to 31.
    int relation = 0;
    int position = 1;
    std::vector<Noeud> noeud;  // exactly one
};

struct Noeud {
    // Written on 18 bits, and classe on 3 bits. Together they form the key under which the node's
    // LexieEcrite is looked up.
    uint32_t lexie = 0;
    int classe = 0;
    int liaison = 0;  // pool string number
    uint64_t drapeaux = 0;
    int sorte = 0, predeterminant = 0, motNombre = 0;
    int extra = 0;
    uint64_t sens = 0;                          // written with the lexeme's nbBitsSens bits
    std::vector<std::pair<int, int>> exemples;  // per example: position, further words (0-10)
    std::vector<Lien> liens;

    // Appends n as a dependent and returns this node, not the new child, so calls chain on the
    // parent. The child is stored by value: later changes to the caller's own variable do not
    // reach the tree.
    Noeud& Lie(int relation, int position, Noeud n)
    {
        Lien l;
        l.relation = relation;
        l.position = position;
        l.noeud.push_back(std::move(n));
        liens.push_back(std::move(l));
        return *this;
    }
};

inline Noeud N(uint32_t lexie, int classe, int liaison = 0, uint64_t drapeaux = 0)
{
    Noeud n;
    n.lexie = lexie;
    n.classe = classe;
    n.liaison = liaison;
    n.drapeaux = drapeaux;
    return n;
}

struct CombiEcrite {
    bool existe = true;
    int drapeaux = 0;  // T0 value: 0, 1, 2, 4, 5, 6
    // Written on 7 and 3 bits. The score read back is mantisse times ten to the power exposant -
    // 2: 15 and 3 give 150, 25 and 4 give 2500.
    int mantisse = 10, exposant = 2;
    // Index into chaines, coded with T1 like Noeud::liaison.
    int texte = 0;
    // Indices into EcrivainFichiersCombi::phrases. Entry i of a node's exemples belongs to entry i
    // of this list.
    std::vector<int32_t> phrases;  // 0 to 7
    Noeud racine;
};

struct LexieEcrite {
    int classe = 0;
    uint32_t lexie = 0;
    uint16_t nbCombisDico = 0;
    // Width of Noeud::sens for this lexeme. With 0 or 1 no sense bits are written at all; above 32
    // the value is written in two parts.
    uint8_t nbBitsSens = 0;
    std::vector<combi2::RefCombi> groupes[4];  // records of 2, 3, 4, 5 words
    std::vector<combi2::RefExemple> exemples;
};

struct PhraseEcrite {
    std::string texte;  // 8-bit
    uint16_t source = 1;
};

// One source record: a kind byte, four coded strings and two compact integers, written in that
// order by Fichier03.
struct SourceEcrite {
    unsigned char sorte = 0;
    UniChaine textes[4];
    uint64_t annee = 0, second = 0;
};

class EcrivainFichiersCombi {
public:
    // A string's number is its index here, so inserting in the middle renumbers what the nodes and
    // records refer to.
    std::vector<std::string> chaines{""};
    std::vector<CombiEcrite> combis;
    // Keyed by class, then lexeme number. Fichier07 writes the lists in this order.
    std::map<std::pair<int, uint32_t>, LexieEcrite> lexies;
    std::vector<PhraseEcrite> phrases;
    std::vector<SourceEcrite> sources{SourceEcrite{}};  // source 0 is never used
    int version = 11;
    std::string exceptions;
    // Which files to leave out (by number 1-9).
    std::set<int> omis;

    EcrivainFichiersCombi()
    {
        // The value lists loaded here must be the ones Symbole searches, since it passes CodeIndex
        // a position in them. T1 has no list: its index is the string number itself.
        mesT[0].Charge(combi2::kTableT0, combi2::kValeursT0);
        mesT[1].Charge(combi2::kTableT1, nullptr);
        mesT[2].Charge(combi2::kTableT2, combi2::kValeursT2);
        mesT[3].Charge(combi2::kTableT3, combi2::kValeursT3);
        mesT[4].Charge(combi2::kTableT4, combi2::kValeursT4);
        mesT[5].Charge(combi2::kTableT5, combi2::kValeursT5);
    }

    // The entry of a lexeme (created empty).
    LexieEcrite& Lexie(int classe, uint32_t lexie)
    {
        // References into a std::map stay valid when other entries are added, so a caller may keep
        // the result while creating more lexemes.
        LexieEcrite& l = lexies[{classe, lexie}];
        l.classe = classe;
        l.lexie = lexie;
        return l;
    }

    // Adds, for every node of every existing record, a marked reference in
    // the group of the record's word count to the node's lexeme entry
    // (created when missing), once per record and lexeme.
    void IndexeCombis()
    {
        // References are appended without clearing the groups, so call this once, after the
        // records are complete. A second call would enter each reference twice.
        for (size_t n = 0; n < combis.size(); ++n) {
            // A record that does not exist still keeps its number; Ecris gives it zero bytes.
            if (!combis[n].existe) continue;
            std::vector<const Noeud*> noeuds;
            Collecte(combis[n].racine, noeuds);
            const int g = static_cast<int>(noeuds.size());
            // Records of one word or of more than five get no reference, since there is no group
            // for them. They are still written by Ecris.
            if (g < 2 || g > 5) continue;
            std::set<std::pair<int, uint32_t>> vus;
            for (const Noeud* x : noeuds) {
                // A record holding the same lexeme at two nodes is listed once for it.
                if (!vus.insert({x->classe, x->lexie}).second) continue;
                Lexie(x->classe, x->lexie).groupes[g - 2].push_back({static_cast<int32_t>(n), true});
            }
        }
        // The loop above pushes in rising record number, so the sort matters for references a
        // caller put in by hand beforehand.
        for (auto& [cle, l] : lexies)
            for (auto& g : l.groupes)
                std::sort(g.begin(), g.end(), [](auto& a, auto& b) { return a.noCombi < b.noCombi; });
    }

    // The bytes of one record (nbBitsSens taken from the lexeme entries).
    std::vector<unsigned char> OctetsCombi(const CombiEcrite& c)
    {
        std::vector<unsigned char> b(4096, 0);
        int p = 0;
        Symbole(0, b.data(), p, c.drapeaux);
        // The fields follow each other without padding, so their order and widths must stay as the
        // reader expects them.
        EcrisBits(b.data(), &p, 7, static_cast<uint32_t>(c.mantisse));
        EcrisBits(b.data(), &p, 3, static_cast<uint32_t>(c.exposant));
        Symbole(1, b.data(), p, c.texte);
        EcrisBits(b.data(), &p, 3, static_cast<uint32_t>(c.phrases.size()));
        EcrisNoeud(c.racine, b.data(), p);
        // Collecte visits a node before its links, in the same order as EcrisNoeud. The per-node
        // data below therefore lines up with the nodes in the tree just written.
        std::vector<const Noeud*> noeuds;
        Collecte(c.racine, noeuds);
        for (const Noeud* x : noeuds) {
            const auto it = lexies.find({x->classe, x->lexie});
            // A node without a lexeme entry counts as having no sense bits.
            const int nbBits = it == lexies.end() ? 0 : it->second.nbBitsSens;
            if (nbBits > 1) {
                // The high part goes first: with 40 bits, 8 bits from the top, then the lower 32.
                if (nbBits > 32) EcrisBits(b.data(), &p, nbBits - 32, static_cast<uint32_t>(x->sens >> 32));
                EcrisBits(b.data(), &p, std::min(nbBits, 32), static_cast<uint32_t>(x->sens));
            }
            // Rounds up to a whole byte, for each node and even when no sense bits were written:
            // bit 13 becomes 16, bit 16 stays.
            p = (p + 7) & ~7;
            for (size_t i = 0; i < c.phrases.size(); ++i) {
                // A node with fewer examples than the record has sentences is filled up with
                // position 0 and no further words, because the number of entries per node must
                // equal the sentence count.
                const auto ex = i < x->exemples.size() ? x->exemples[i] : std::pair<int, int>{0, 0};
                EcrisBits(b.data(), &p, 7, static_cast<uint32_t>(ex.first));
                // Counts 0 to 2 fit the 2-bit field. The value 3 there announces 3 more bits
                // holding the count minus 3, so 3 is written as 3, 0 and 10 as 3, 7.
                if (ex.second < 3) {
                    EcrisBits(b.data(), &p, 2, static_cast<uint32_t>(ex.second));
                } else {
                    EcrisBits(b.data(), &p, 2, 3);
                    EcrisBits(b.data(), &p, 3, static_cast<uint32_t>(ex.second - 3));
                }
            }
        }
        for (int32_t ph : c.phrases) EcrisBits(b.data(), &p, 21, static_cast<uint32_t>(ph));
        b.resize(static_cast<size_t>((p + 7) / 8));
        // Fichier05 stores the length on 7 bits, which ends at 127.
        if (b.size() > 127) throw std::runtime_error("record longer than 127 bytes");
        return b;
    }

    // Builds the nine files in dependency order: 7 before 8 for the list offsets, 1 before 2 for
    // the compressed block sizes. Files named in omis are still built but not written, so the
    // others keep consistent offsets and sizes.
    void Ecris(const std::filesystem::path& dossier)
    {
        std::filesystem::create_directories(dossier);
        std::vector<std::vector<unsigned char>> octetsCombis;
        for (const CombiEcrite& c : combis)
            octetsCombis.push_back(c.existe ? OctetsCombi(c) : std::vector<unsigned char>{});
        EcrisFichier(dossier, 4, Fichier04(octetsCombis));
        EcrisFichier(dossier, 5, Fichier05(octetsCombis));
        EcrisFichier(dossier, 6, Fichier06(octetsCombis));
        std::vector<unsigned char> f07 = Fichier07();  // sets the offsets
        EcrisFichier(dossier, 7, f07);
        EcrisFichier(dossier, 8, Fichier08());
        EcrisFichier(dossier, 9, Fichier09());
        std::vector<int64_t> tailles;
        EcrisFichier(dossier, 1, Fichier01(tailles));
        EcrisFichier(dossier, 2, Fichier02(tailles));
        EcrisFichier(dossier, 3, Fichier03());
        // With no text, no exceptions file is written.
        if (!exceptions.empty()) {
            std::ofstream(dossier / "Combi.exceptions", std::ios::binary) << exceptions;
        }
    }

    static void EcrisOctets(const std::filesystem::path& chemin, const std::vector<unsigned char>& o)
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }

    static std::vector<unsigned char> Compresse(const std::vector<unsigned char>& brut)
    {
        // compressBound gives the worst-case size, so the buffer has room. compress2 then replaces
        // taille with the real size, to which the result is cut.
        uLongf taille = compressBound(static_cast<uLong>(brut.size()));
        std::vector<unsigned char> sortie(taille);
        if (compress2(sortie.data(), &taille, brut.data(), static_cast<uLong>(brut.size()), 9) != Z_OK)
            throw std::runtime_error("compress2");
        sortie.resize(taille);
        return sortie;
    }

    // Offsets of the lexeme lists after Ecris.
    std::map<std::pair<int, uint32_t>, uint32_t> decalages;

private:
    void EcrisFichier(const std::filesystem::path& dossier, int numero, const std::vector<unsigned char>& o)
    {
        if (omis.count(numero)) return;
        EcrisOctets(dossier / ("Combi.0" + std::to_string(numero) + ".psi"), o);
    }

    // Lists the nodes in pre-order. The pointers lead into the record's own tree and hold as long
    // as that tree is not changed.
    static void Collecte(const Noeud& n, std::vector<const Noeud*>& out)
    {
        out.push_back(&n);
        for (const Lien& l : n.liens) Collecte(l.noeud[0], out);
    }

    // Writes one Huffman symbol at bit p and moves p past it. The value is first turned into its
    // index in the table's value list; a value the list lacks throws instead of producing a file
    // that cannot be read.
    void Symbole(int t, unsigned char* b, int& p, int64_t valeur)
    {
        const int64_t* valeurs = t == 0   ? combi2::kValeursT0
                                 : t == 2 ? combi2::kValeursT2
                                 : t == 3 ? combi2::kValeursT3
                                 : t == 4 ? combi2::kValeursT4
                                 : t == 5 ? combi2::kValeursT5
                                          : nullptr;
        int index = -1;
        if (!valeurs) {
            index = static_cast<int>(valeur);
            if (index < 0 || index >= combi2::kNbFeuillesT1) throw std::runtime_error("string number outside T1");
        } else {
            for (int i = 0; i < mesT[t].DonneNbSymboles(); ++i)
                if (valeurs[i] == valeur) {
                    index = i;
                    break;
                }
            if (index < 0) throw std::runtime_error("value outside the code of T" + std::to_string(t));
        }
        int np = p;
        mesT[t].CodeIndex(b, p, &np, index);
        p = np;
    }

    void EcrisNoeud(const Noeud& n, unsigned char* b, int& p)
    {
        EcrisBits(b, &p, 18, n.lexie);
        EcrisBits(b, &p, 3, static_cast<uint32_t>(n.classe));
        Symbole(1, b, p, n.liaison);
        Symbole(2, b, p, static_cast<int64_t>(n.drapeaux));
        // The three determiner fields share one symbol, so their combination as a whole must occur
        // in T3's values.
        Symbole(3, b, p, combi2::CodeDeterminant(n.sorte, n.predeterminant, n.motNombre));
        // The reader takes a version byte outside 1-11 as 11.
        const bool avecBitExtra = version > 10 || version < 1;
        // With version 1 to 10 the extra field is dropped, which shifts what follows by one bit
        // per node.
        if (avecBitExtra) EcrisBits(b, &p, 1, static_cast<uint32_t>(n.extra));
        // The link count comes before the links, so a reader knows how often to descend. T4's
        // values limit how many links a node may have.
        Symbole(4, b, p, static_cast<int64_t>(n.liens.size()));
        for (const Lien& l : n.liens) {
            EcrisBits(b, &p, 5, static_cast<uint32_t>(l.relation));
            Symbole(5, b, p, l.position);
            EcrisNoeud(l.noeud[0], b, p);
        }
    }

    std::vector<unsigned char> Fichier04(const std::vector<std::vector<unsigned char>>& recs)
    {
        // Records start at byte 4 and follow end to end. With lengths 20, 0 and 18 the third
        // starts at 24.
        std::vector<unsigned char> f{static_cast<unsigned char>(version), 0, 0, 0};
        for (const auto& r : recs) f.insert(f.end(), r.begin(), r.end());
        return f;
    }

    static std::vector<unsigned char> Fichier05(const std::vector<std::vector<unsigned char>>& recs)
    {
        std::vector<unsigned char> f(8 + recs.size() + 16, 0);
        // Bits start after a four-byte header left at zero. The 21-bit record count is followed by
        // one 7-bit length per record, 0 for a record that does not exist.
        int p = 32;
        EcrisBits(f.data(), &p, 21, static_cast<uint32_t>(recs.size()));
        for (const auto& r : recs) EcrisBits(f.data(), &p, 7, static_cast<uint32_t>(r.size()));
        f.resize(static_cast<size_t>((p + 7) / 8));
        return f;
    }

    static std::vector<unsigned char> Fichier06(const std::vector<std::vector<unsigned char>>& recs)
    {
        // Rounds up: 128 records make one block, 129 make two, and none make zero.
        const size_t nbBlocs = (recs.size() + 127) / 128;
        std::vector<unsigned char> f(8 + 2 * nbBlocs + 8, 0);
        int p = 32;
        EcrisBits(f.data(), &p, 14, static_cast<uint32_t>(nbBlocs));
        for (size_t k = 0; k < nbBlocs; ++k) {
            uint32_t taille = 0;
            for (size_t i = 128 * k; i < std::min(recs.size(), 128 * k + 128); ++i)
                taille += static_cast<uint32_t>(recs[i].size());
            // A full block sums to at most 128 times 127, or 16256 bytes, which fits 14 bits.
            EcrisBits(f.data(), &p, 14, taille);
        }
        f.resize(static_cast<size_t>((p + 7) / 8));
        return f;
    }

    std::vector<unsigned char> Fichier07()
    {
        std::vector<unsigned char> f(4, 0);  // no list starts at 0
        // A second Ecris must not keep offsets of lexemes that were removed in between.
        decalages.clear();
        for (auto& [cle, l] : lexies) {
            size_t total = 0;
            for (auto& g : l.groupes) total += g.size();
            // A reference takes 22 bits: 21 for the record number and the lowest one for the mark.
            // Three references need 66 bits, hence 9 bytes.
            const size_t octetsRefs = (total * 22 + 7) / 8;
            const size_t debut = f.size();
            decalages[cle] = static_cast<uint32_t>(debut);
            // Eight spare bytes are held while bits are written and cut off again below, so the
            // next list starts right after this one.
            f.resize(debut + octetsRefs + 4 * l.exemples.size() + 8, 0);
            int p = 0;
            for (auto& g : l.groupes)
                for (auto& r : g)
                    EcrisBits(f.data() + debut, &p, 22, static_cast<uint32_t>(r.noCombi) << 1 | (r.marque ? 1u : 0u));
            // Examples start on a byte boundary, and one fills exactly four bytes: 21, 7 and 4
            // bits.
            p = static_cast<int>(octetsRefs * 8);
            for (auto& e : l.exemples) {
                EcrisBits(f.data() + debut, &p, 21, static_cast<uint32_t>(e.noPhrase));
                EcrisBits(f.data() + debut, &p, 7, static_cast<uint32_t>(e.position));
                EcrisBits(f.data() + debut, &p, 4, static_cast<uint32_t>(e.nbMotsSuivants));
            }
            f.resize(debut + octetsRefs + 4 * l.exemples.size());
        }
        return f;
    }

    // Writes one hash table per class, giving for each lexeme its offset in file 7 and the group
    // and example counts needed to walk that list. Fichier07 must have run first, or the offsets
    // would be 0.
    std::vector<unsigned char> Fichier08()
    {
        std::map<int, std::vector<const LexieEcrite*>> parClasse;
        for (auto& [cle, l] : lexies) parClasse[l.classe].push_back(&l);
        bdx::TamponMemoire t(1024);
        bdx::EcrisEntierCompact(t, parClasse.size());
        for (auto& [classe, ls] : parClasse) {
            t.Mets(static_cast<unsigned char>(classe));
            combi2::TableLexiesCombi table(113, 0.8f);
            for (const LexieEcrite* l : ls) {
                combi2::EntreeLexieCombi e;
                e.decalage = decalages[{l->classe, l->lexie}];
                e.nbCombisDico = l->nbCombisDico;
                e.nbBitsSens = l->nbBitsSens;
                e.nbExemples = static_cast<uint8_t>(l->exemples.size());
                for (int g = 0; g < 4; ++g) e.nbGroupes[g] = static_cast<uint16_t>(l->groupes[g].size());
                table.Mets(l->lexie, e);
            }
            table.Ecris(t);
        }
        return std::vector<unsigned char>(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille());
    }

    std::vector<unsigned char> Fichier09()
    {
        std::vector<unsigned char> brut;
        for (const std::string& s : chaines) {
            // Strings lie one after another with a closing zero, so their order alone gives their
            // number, and a string must not contain a zero byte.
            brut.insert(brut.end(), s.begin(), s.end());
            brut.push_back(0);
        }
        std::vector<unsigned char> f(8, 0);
        int p = 32;
        EcrisBits(f.data(), &p, 12, static_cast<uint32_t>(chaines.size()));
        EcrisBits(f.data(), &p, 20, static_cast<uint32_t>(brut.size()));
        const auto z = Compresse(brut);
        f.insert(f.end(), z.begin(), z.end());
        return f;
    }

    std::vector<unsigned char> Fichier01(std::vector<int64_t>& tailles)
    {
        std::vector<unsigned char> f(4, 0);
        // Blocks of 512 sentences are compressed separately: 600 sentences give blocks of 512 and
        // 88.
        for (size_t debut = 0; debut < phrases.size(); debut += 512) {
            std::vector<unsigned char> brut;
            for (size_t i = debut; i < std::min(phrases.size(), debut + 512); ++i) {
                brut.insert(brut.end(), phrases[i].texte.begin(), phrases[i].texte.end());
                brut.push_back(0);
                // The source number follows the closing zero, high byte first.
                brut.push_back(static_cast<unsigned char>(phrases[i].source >> 8));
                brut.push_back(static_cast<unsigned char>(phrases[i].source));
            }
            const auto z = Compresse(brut);
            tailles.push_back(static_cast<int64_t>(z.size()));
            f.insert(f.end(), z.begin(), z.end());
        }
        return f;
    }

    static std::vector<unsigned char> Fichier02(const std::vector<int64_t>& tailles)
    {
        std::vector<unsigned char> f(8 + 3 * tailles.size() + 8, 0);
        int p = 32;
        EcrisBits(f.data(), &p, 16, static_cast<uint32_t>(tailles.size()));
        // A compressed block size has 19 bits, so it must stay below 524288 bytes.
        for (int64_t t : tailles) EcrisBits(f.data(), &p, 19, static_cast<uint32_t>(t));
        f.resize(static_cast<size_t>((p + 7) / 8));
        return f;
    }

    std::vector<unsigned char> Fichier03()
    {
        const CodeHuffmanUniChaineCombiSources* code = CodeHuffmanUniChaineCombiSources::DonneInstance();
        // Records are encoded first because the offset table that precedes them needs their sizes.
        std::vector<std::vector<unsigned char>> recs;
        for (const SourceEcrite& s : sources) {
            bdx::TamponMemoire t(64);
            t.Mets(s.sorte);
            for (const UniChaine& x : s.textes) code->EcrisChaine(x, t);
            bdx::EcrisEntierCompact(t, s.annee);
            bdx::EcrisEntierCompact(t, s.second);
            recs.emplace_back(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille());
        }
        bdx::TamponMemoire t(1024);
        bdx::EcrisEntierCompact(t, recs.size());
        t.Mets(4);
        bdx::EcrisEntierCompact(t, 0);
        uint32_t decalage = 0;
        for (const auto& r : recs) {
            // Offsets count from the first record and are written low byte first: 300 becomes 44,
            // 1, 0, 0.
            for (int i = 0; i < 4; ++i) t.Mets(static_cast<unsigned char>(decalage >> (8 * i)));
            decalage += static_cast<uint32_t>(r.size());
        }
        for (const auto& r : recs) t.Mets(r.data(), static_cast<unsigned long>(r.size()));
        return std::vector<unsigned char>(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille());
    }

    // Indexed by table number, T0 to T5; loaded by the constructor and used by Symbole.
    TableHuffman mesT[6];
};

}  // namespace ecrivain_combi
