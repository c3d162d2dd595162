// The definitions converter over a coded text of any bytes (the text a
// reading's coded definitions would give): the model is built, counted and
// written as both articles at the main and secondary positions. Every byte
// is read inside the text; the counts stay within what the text can hold;
// every text, angle brackets and ampersands among its bytes, gives
// well-formed articles.
#include <libxml/parser.h>

#include <string>
#include <vector>

#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "tests/dictionaries/articles/LectureAnnexesEssai.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Parses the article's UTF-8 form with libxml2 and keeps only the verdict: a null document means a
// syntax error, and an empty article fails too. The tree belongs to the caller of the parser, so
// it is freed before returning.
bool BienForme(const UniChaine& article)
{
    const std::string xml = article.PreteCString(UniChaine::kCodageUTF8);
    // XML_PARSE_RECOVER is left out on purpose of the check: with it a broken article could still
    // yield a tree and pass. NONET forbids network loads, and the two other flags only silence
    // messages.
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "article.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

// Builds a two-byte code, 0x0B then the given character: K('1') is the bytes 0B 31.
std::string K(char code)
{
    return std::string("\x0B") + code;
}

}  // namespace

// Converts the same bytes twice, first as bare text, then with a reading whose fields are filled
// from them, and parses the articles of both models.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The explicit length keeps NUL bytes inside the text instead of ending it there.
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
    const auto g = convertisseur.ConvertisTexteCode(texte, UniChaine("mot", UniChaine::kCodageUTF8));
    FUZZ_VERIFIE(g != nullptr);
    // The sign is tested before the cast, since a negative count would become a huge size_t. An
    // empty input allows no definition or locution at all.
    FUZZ_VERIFIE(g->monNbDefinitions >= 0 && static_cast<size_t>(g->monNbDefinitions) <= taille);
    FUZZ_VERIFIE(g->monNbLocutions >= 0 && static_cast<size_t>(g->monNbLocutions) <= taille);
    for (const int position : {1, 2}) {
        const UniChaine def = g->GenereDefinitions(position);
        const UniChaine loc = g->GenereLocutions(position);
        FUZZ_VERIFIE(BienForme(def));
        FUZZ_VERIFIE(BienForme(loc));
    }
    // The same bytes behind a reading: its forms, its notes, the
    // explanation of its alerts (of each family and kind) and its valued
    // traits' records.
    article_essai::LectureEssai lecture;
    // substr shortens its count to what is left, so inputs under 40 bytes, even empty, are
    // accepted here.
    lecture.formes[0][0] = lecture.formes[0][1] = texte.substr(0, 40);
    lecture.traits = {459, 63, 2216};
    lecture.textesTraits[459] = texte.substr(0, 4);
    lecture.textesTraits[63] = texte;
    lecture.conditions[2216] = {1, 2, 3};
    lecture.notesEntree = texte;
    // Ranges from -1 to 5: an empty input gives -1, 13 bytes give 5. The cast comes before the
    // subtraction, which would otherwise wrap in size_t.
    lecture.frequence = static_cast<int>(taille % 7) - 1;
    CoocDico dico(nullptr);
    // The dictionary is given the address of this single entry, hence the count of 1; both locals
    // must outlive the conversion below.
    EntreeCooc entree;
    entree.MetsAlertes(1);
    dico.MetsEntrees(&entree);
    dico.MetsNbEntrees(1);
    dico.MetsAlertesRegime(2);
    lecture.dico = &dico;
    for (const uint16_t code : {105, 111, 112, 159})
        for (const uint8_t sorte : {0, 2}) lecture.alertes[1].push_back({code, sorte, texte, false});
    lecture.alertes[2].push_back({108, 0, texte, false});
    lecture.zone.assign(donnees, donnees + taille);
    // An empty input has no first byte to read, so the value falls back to 0.
    lecture.valeursTraits[2420] = taille > 0 ? donnees[0] : 0;
    article_essai::InterfaceFormes interface;
    interface.formes = {"sens", "a"};
    // A separate converter, so this pass does not reuse the object of the first one.
    XMLConvertisseurDefinitions avecLecture(nullptr, false, false);
    const auto h = avecLecture.ConvertisTexteCode(texte, UniChaine("mot", UniChaine::kCodageUTF8), lecture, &interface,
                                                  nullptr, nullptr);
    FUZZ_VERIFIE(h != nullptr && !h->mesAnnexesEnAttente);
    FUZZ_VERIFIE(lecture.relationsDemandees.size() <=
                 static_cast<size_t>(XMLConvertisseurDefinitions::kMaxRecordsTrait));
    for (const auto& groupe : h->mesLocutionsFautives)
        for (const auto& locution : groupe.locutions) FUZZ_VERIFIE(!locution.definition.EstVide());
    FUZZ_VERIFIE(BienForme(h->GenereDefinitions(2)));
    FUZZ_VERIFIE(BienForme(h->GenereLocutions(2)));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    // Some literals are split after a hex escape because the next letter is itself a hex digit:
    // "\xD5" followed directly by "e" would be read as one longer escape. The last seed mixes raw
    // angle brackets with references such as &#0;, which XML forbids, to exercise the escaping.
    const std::string graines[] = {
        K('1') + "Premier." + K('2') + "Sous-sens." + K('3') + "Profond." + K('1') + "Second.",
        K('\x04') + "4" + "90[Vieilli]" + K('\x05') + " ou " + K('\x04') + "4" + "42[INFORM.]" + K('\x05') + K('1') +
            "Sens.",
        K('1') + "Sens." + K('E') + "un exemple" + K('e') + K('y') + "I12(L\x8Egende)_13_.",
        K('1') + "m^2 \\^ \xC7 a \xC8 mot: " + K('I') + "italique" + K('i'),
        K('1') + "Sens." + K('l') + "faire la cour" + K('c') + " ou " + K('C') + "3conter fleurette" + K('c') +
            "\xCA: aller; venir" + K('z') + "1" + K('c') + K('l') + "en" + K('c') + "\xCA: (fig.) chose; autre",
        K('P') + "Capitale : Paris" + K('1') + "Pays." + K('B') + "titre" + K('b') + K('1') + "Un." + K('v'),
        "L\xD5"
        "expression " +
            K('G') + "faire sens" + K('g') +
            " est un anglicisme. \xC8 En fran\x8D"
            "ais, \xC7 a \xC8.",
        "L\xD5"
        "expression " +
            K('G') + "a sens" + K('g') + " ou " + K('G') + "sens b" + K('g') + " est une impropri\x8Et\x8E.",
        K('1') + "a < b > c &lt; &#0; &#x41; &nbsp; x^<" + K('E') + "si x > 2" + K('e') + K('y') + "I3(<b>)." + K('l') +
            "un <mot>" + K('c') + "\xCA: a &gt; b; c",
    };
    std::vector<fuzz::Octets> sortie;
    for (const auto& g : graines) sortie.emplace_back(g.begin(), g.end());
    return sortie;
}
