#pragma once

// The About window's words: the maker's credits in Portuguese, the design
// texts in English, and the link captions with what each link opens.
// UTF-8 throughout.

namespace vantrel::about::text {

inline constexpr const char* kCaption = "   Um programa da Brennow Softworks";

inline constexpr const char* kAppPlaceholder = "Application Name and Version";
inline constexpr const char* kOk = "OK";

inline constexpr const char* kLeadIn = "Criado e escrito por:";
inline constexpr const char* kMaker = "Brennow Softworks";
inline constexpr const char* kEdition = "|--- Edição Especial 2026 ---|";
inline constexpr const char* kContact = "Contato:";
inline constexpr const char* kRights = "© 2026 Todos os direitos reservados.";
inline constexpr const char* kNotice = "Este programa é gratuito.\n"
                                       "Use quantas cópias quiser. A distribuição é permitida apenas para fins "
                                       "particulares; distribuí-lo em CDs, revistas ou sites exige permissão "
                                       "expressa da Brennow Softworks. Para saber mais, leia a documentação "
                                       "que acompanha o programa.\n"
                                       "\n"
                                       "Visite o nosso site na internet:";
inline constexpr const char* kMore = "Lá tem outros programas nossos e muito mais!";

// Links: what the reader sees, and the target handed to the desktop.
inline constexpr const char* kWebSite = "www.brennow.example";
inline constexpr const char* kWebSiteTarget = "http://www.brennow.example/";
inline constexpr const char* kGamesSite = "jogos.brennow.example";
inline constexpr const char* kGamesSiteTarget = "http://jogos.brennow.example/";
inline constexpr const char* kMail = "contato@brennow.example";
inline constexpr const char* kMailTarget = "mailto:contato@brennow.example";

// Messages of a link click.
inline constexpr const char* kWebAccess = "Web Access";
inline constexpr const char* kUnableToOpen = "Unable to open document (";

}  // namespace vantrel::about::text
