// HTML from a pasteboard or a fragment: the input is the HTML. The runs must
// cover the text in order, and the text must be valid UTF-8 whatever the
// bytes.
#include "app/shell/TexteAttribueDeHTML.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF).
bool EstUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto o = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        unsigned long c = 0;
        if (o < 0x80) {
            ++i;
            continue;
        } else if ((o & 0xE0) == 0xC0) {
            n = 1, c = o & 0x1Fu;
        } else if ((o & 0xF0) == 0xE0) {
            n = 2, c = o & 0x0Fu;
        } else if ((o & 0xF8) == 0xF0) {
            n = 3, c = o & 0x07u;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto suite = static_cast<unsigned char>(s[i + k]);
            if ((suite & 0xC0) != 0x80) return false;
            c = (c << 6) | (suite & 0x3Fu);
        }
        static constexpr unsigned long kMin[] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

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
    FUZZ_VERIFIE(EstUtf8(t.Texte()));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string a = "<p>Un <b>mot</b> <i>pench\xc3\xa9</i><br><font color=\"#f00\">rouge</font></p>";
    const std::string b = "<a href='x'>lien</a> &amp; <span style=\"color:#0000ff\">bleu</span><div>fin";
    const std::string c = "<b>ouvert <i>sans fin \xff\xfe <u>";
    return {Octets(a.begin(), a.end()), Octets(b.begin(), b.end()), Octets(c.begin(), c.end())};
}
