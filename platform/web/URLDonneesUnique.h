#pragma once
// A unique data URL: a URL of a scheme of ours ("elvorin-donnees:N", N never
// given twice in the process) that serves the HTML kept for it, for a page
// made by the program (a list of search results) that a history item must
// show again. The URL holds its HTML while a handle refers to it; the last
// handle gone, the URL serves nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace plat::web {

class URLDonneesUnique {
public:
    static constexpr const char* kSchema = "elvorin-donnees";

    // A new URL without HTML yet.
    static std::shared_ptr<URLDonneesUnique> Nouvelle();
    ~URLDonneesUnique();
    URLDonneesUnique(const URLDonneesUnique&) = delete;
    URLDonneesUnique& operator=(const URLDonneesUnique&) = delete;

    const std::string& URL() const { return url_; }
    const std::string& HTML() const { return html_; }
    void MetsHTML(std::string html) { html_ = std::move(html); }

    // The HTML of a URL that a handle still holds; false for any other URL.
    static bool HTMLPour(const std::string& url, std::string& html);
    // The URLs held now.
    static std::size_t NbVivantes();

private:
    explicit URLDonneesUnique(std::string url) : url_(std::move(url)) {}

    std::string url_;
    std::string html_;
};

}  // namespace plat::web
