#include <mutex>

#include <fmt/format.h>

#include "host/runtime/Json.h"
#include "services/server/Routes.h"
#include "services/server/Secrets.h"

namespace services {
namespace {

using host::Record;
using host::Value;

constexpr const char* reportScope = "reports";

/// The key pair lasts one run of the server, so a restart expires every session, and the game gets a 403.
class ReportService {
public:
    ReportService(std::string applicationKey, std::size_t keptLogBytes)
        : _applicationKey(std::move(applicationKey)), _keptLogBytes(keptLogBytes) {}

    Answer publicKey() {
        const host::RsaPublicKey key = keys().publicKey();
        return json(Record{{"PublicKey", fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>{}</Exponent>"
                                                     "</RSAKeyValue>",
                                                     host::toBase64(key.modulus), host::toBase64(key.exponent))}});
    }

    Answer authenticate(const Call& call) {
        require(!_applicationKey.empty() && sameSecret(decrypt(call.http.body), _applicationKey), 403,
                "Unknown application.");
        return json(Record{{"SessionId", call.openSession(reportScope, "application")}});
    }

    void admit(const Call& call) {
        const std::string sessionId = decrypt(call.http.get_header_value("Authorization-Session"));
        require(!call.sessionSubject(reportScope, sessionId).empty(), 403, "The session has expired.");
    }

    Answer post(const Call& call) {
        const Value& reports = call.json();
        require(reports.isList(), 400, "Post a list of reports.");
        // All of it is read before the database is taken.
        std::vector<std::pair<std::string, std::string>> entries;
        for (const Value& report : reports.list()) {
            require(report.get("Data").text().size() <= recordBody, 400, "The Data of a report is too large.");
            auto data = host::parseJson(report.get("Data").text());
            require(data.has_value(), 400, "The Data of a report must be JSON text.");
            entries.emplace_back(textField(report, "SchemaId", 200), host::toJson(*data));
        }
        admit(call);
        for (const auto& [schema, data] : entries) appendLog(call.database(), _keptLogBytes, "report", schema, data);
        return json(Record{});
    }

private:
    const RsaKeyPair& keys() {
        // Making them takes a moment, and many runs never need them. Calls come on many threads at once.
        std::call_once(_made, [this] { _keys.emplace(); });
        return *_keys;
    }

    /// The ASCII text behind a token. Every fault gives the same empty text, so that none tells about the key.
    std::string decrypt(const std::string& token) {
        const std::string wide = keys().decrypt(host::fromBase64(token).value_or("")).value_or("");
        std::string text;
        for (std::size_t i = 0; i < wide.size(); i += 2) text += wide[i];
        return host::toUtf16(text) == wide ? text : "";
    }

    std::string _applicationKey;
    std::size_t _keptLogBytes;
    std::once_flag _made;
    std::optional<RsaKeyPair> _keys;
};

} // namespace

void addReportRoutes(Api& api, const std::string& applicationKey) {
    const auto service = std::make_shared<ReportService>(applicationKey, api.options().keptLogBytes);
    api.post("/api/publickey", {smallBody}, [service](const Call&) { return service->publicKey(); });
    api.post("/api/authenticate", {smallBody}, [service](const Call& call) { return service->authenticate(call); });
    const Intake reports{maxRequestBytes, [service](const Call& call) { service->admit(call); }};
    api.post("/api/postanything", reports, [service](const Call& call) { return service->post(call); });
}

} // namespace services
