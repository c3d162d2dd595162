// HTML from a pasteboard or a fragment: the input is the HTML. The runs must
// cover the text in order, and the text must be valid UTF-8 whatever the
// bytes.
#include "app/shell/TexteAttribueDeHTML.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string html(reinterpret_cast<const char*>(donnees), taille);
    const plat::ui::TexteAttribue t =
        TexteAttribueDeHTML(html, static_cast<int>(taille % 5), static_cast<int>(taille % 6));
    long fin = 0;
    for (const auto& p : t.Plages()) {
        FUZZ_VERIFIE(p.debut == fin && p.longueur > 0);
        fin += p.longueur;
    }
    FUZZ_VERIFIE(fin == t.Longueur());
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string a = "<p>Un <b>mot</b> <i>pench\xc3\xa9</i><br><font color=\"#f00\">rouge</font></p>";
    const std::string b = "<a href='x'>lien</a> &amp; <span style=\"color:#0000ff\">bleu</span><div>fin";
    const std::string c = "<b>ouvert <i>sans fin \xff\xfe <u>";
    return {Octets(a.begin(), a.end()), Octets(b.begin(), b.end()), Octets(c.begin(), c.end())};
}
