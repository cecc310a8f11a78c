#include "platform/curl_http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "engine/core/log.h"

namespace Platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

// libcurl brings some thirty libraries and 5 MB with it, and as shipped the game never goes online, so
// it is loaded at the first request. It then stays, since a name look-up may still be running in it.
struct Library {
  struct Symbol {
    void* address;
    template <class Function>
    operator Function*() const {
      return reinterpret_cast<Function*>(address);
    }
  };
  Symbol Find(const char* name) {
    void* address = handle ? dlsym(handle, name) : nullptr;
    ready &= address != nullptr;
    return {address};
  }

  Library() { ready = ready && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }
  ~Library() {
    if (ready) global_cleanup();
  }

  void* handle = dlopen("libcurl.so.4", RTLD_NOW);
  bool ready = true;
  decltype(&curl_global_init) global_init = Find("curl_global_init");
  decltype(&curl_global_cleanup) global_cleanup = Find("curl_global_cleanup");
  decltype(&curl_easy_init) easy_init = Find("curl_easy_init");
  decltype(&curl_easy_cleanup) easy_cleanup = Find("curl_easy_cleanup");
  decltype(&curl_easy_setopt) easy_setopt = Find("curl_easy_setopt");
  decltype(&curl_easy_getinfo) easy_getinfo = Find("curl_easy_getinfo");
  decltype(&curl_easy_strerror) easy_strerror = Find("curl_easy_strerror");
  decltype(&curl_multi_init) multi_init = Find("curl_multi_init");
  decltype(&curl_multi_cleanup) multi_cleanup = Find("curl_multi_cleanup");
  decltype(&curl_multi_add_handle) multi_add_handle = Find("curl_multi_add_handle");
  decltype(&curl_multi_remove_handle) multi_remove_handle = Find("curl_multi_remove_handle");
  decltype(&curl_multi_perform) multi_perform = Find("curl_multi_perform");
  decltype(&curl_multi_info_read) multi_info_read = Find("curl_multi_info_read");
};

const Library& Curl() {
  static const Library library;
  return library;
}

class Transfer {
 public:
  Transfer(CURLM* multi, const Engine::Http::Request& request, Engine::Http::Completion completion)
      : multi_(multi),
        easy_(multi ? Curl().easy_init() : nullptr, Curl().easy_cleanup),
        // The query may hold a credential, which must stay out of the log.
        name_(request.Url.substr(0, request.Url.find('?'))),
        maxBytes_(request.MaxBytes),
        completion_(std::move(completion)) {
    if (!easy_ || !Configure(request) || Curl().multi_add_handle(multi_, easy_.get()) != CURLM_OK) {
      result_ = CURLE_FAILED_INIT;
    }
  }
  ~Transfer() {
    if (easy_) Curl().multi_remove_handle(multi_, easy_.get());
  }

  bool Is(const CURL* easy) const { return easy_.get() == easy; }
  void End(CURLcode result) { result_ = result; }
  bool HasEnded() const { return result_.has_value(); }

  void Complete() {
    long status = 0;
    if (easy_) Curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result_ == CURLE_OK && status == 200) return completion_(std::move(body_));

    const std::string reason = !Curl().ready         ? "libcurl cannot be loaded"
                               : result_ == CURLE_OK ? fmt::format("status {}", status)
                                                     : Curl().easy_strerror(*result_);
    Engine::Log::Warning(fmt::format("Could not download {}: {}", name_, reason));
    completion_(std::nullopt);
  }

 private:
  // An option that is refused fails the request, since some of them are what keeps it safe.
  bool Configure(const Engine::Http::Request& request) {
    const auto set = [this](CURLoption option, auto value) {
      return Curl().easy_setopt(easy_.get(), option, value) == CURLE_OK;
    };
    return set(CURLOPT_URL, request.Url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
           // Without this, giving up on a slow name look-up would hold the frame until the look-up ends.
           set(CURLOPT_QUICK_EXIT, 1L) &&
           set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request.TimeoutSeconds * 1000))) &&
           set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes_)) &&
           set(CURLOPT_WRITEFUNCTION, &Transfer::Receive) && set(CURLOPT_WRITEDATA, this);
  }

  // A server need not announce a length, so the limit is also kept as the bytes come.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (count > transfer.maxBytes_ - transfer.body_.size()) return 0;
    transfer.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  std::unique_ptr<CURL, decltype(Library::easy_cleanup)> easy_;
  std::string name_;
  std::size_t maxBytes_;
  Engine::Http::Completion completion_;
  std::string body_;
  std::optional<CURLcode> result_;
};

}  // namespace

struct CurlHttp::State {
  std::unique_ptr<CURLM, decltype(Library::multi_cleanup)> multi{Curl().ready ? Curl().multi_init() : nullptr,
                                                                 Curl().multi_cleanup};
  std::list<Transfer> transfers;  // A list, because libcurl keeps the address of each.
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::Fetch(Request request, Completion completion) {
  if (!state_) state_ = std::make_unique<State>();
  state_->transfers.emplace_back(state_->multi.get(), request, std::move(completion));
}

void CurlHttp::Poll() {
  if (!IsBusy()) return;
  std::list<Transfer>& transfers = state_->transfers;

  if (CURLM* multi = state_->multi.get()) {
    int left = 0;
    Curl().multi_perform(multi, &left);
    while (const CURLMsg* message = Curl().multi_info_read(multi, &left)) {
      for (Transfer& transfer : transfers) {
        if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle)) {
          transfer.End(message->data.result);
        }
      }
    }
  }

  // A completion may start or cancel downloads, so the ended ones leave the list first.
  std::list<Transfer> ended;
  for (auto next = transfers.begin(); next != transfers.end();) {
    const auto transfer = next++;
    if (transfer->HasEnded()) ended.splice(ended.end(), transfers, transfer);
  }
  for (Transfer& transfer : ended) transfer.Complete();
}

bool CurlHttp::IsBusy() const { return state_ && !state_->transfers.empty(); }

void CurlHttp::CancelAll() {
  if (state_) state_->transfers.clear();
}

}  // namespace Platform
