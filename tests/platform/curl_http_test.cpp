/*
 * Tests CurlHttp against small servers on the loopback interface, so no outside network is needed.
 * Every case goes through Download, which starts one request, polls until the client is idle and
 * returns the body, or nullopt for a failure. The cases cover redirects, the size limit, the
 * timeout and the certificate check.
 */
#include "platform/curl_http.h"

#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <future>

#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace Platform {
namespace {

using Request = httplib::Request;
using Response = httplib::Response;

std::optional<std::string> Download(Engine::Http::Request request) {
  CurlHttp http;
  // The starting text tells a completion that never came from one that reported failure. It must
  // still be there right after Fetch, because the completion may not run before Poll.
  std::optional<std::string> result = "no completion";
  http.Fetch(request, [&](auto body) { result = body; });
  EXPECT_EQ(result, "no completion");
  while (http.IsBusy()) {
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return result;
}

void SayHello(const Request&, Response& response) { response.set_content("hello", "text/plain"); }

TEST(CurlHttp, FollowsRedirectsButNeverToAFile) {
  const Testing::TempFolder folder;
  // The file really exists, so a refusal cannot be put down to a missing file.
  const std::string file = "file://" + folder.Write("secret", "secret");
  httplib::Server server;
  server.Get("/hello", SayHello);
  server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/hello"); });
  server.Get("/file", [&](const Request&, Response& response) { response.set_redirect(file); });
  server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
  const Testing::LoopbackServer loopback(server);
  const std::string root = "http://" + loopback.Host();

  EXPECT_EQ(Download({root + "/moved"}), "hello");
  // In turn: a file asked for directly, a file reached by redirect, a redirect to itself without
  // end, and a page that the server does not have.
  for (const std::string& url : {file, root + "/file", root + "/loop", root + "/absent"}) {
    EXPECT_EQ(Download({url}), std::nullopt) << url;
  }
}

TEST(CurlHttp, KeepsTheSizeLimitWhenNoLengthIsAnnounced) {
  httplib::Server server;
  server.Get("/", [](const Request&, Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      sink.write("hello", 5);
      sink.done();
      return true;
    });
  });
  const Testing::LoopbackServer loopback(server);
  // The body has 5 bytes: a limit of 5 lets it through and 4 does not, so the limit itself is
  // still allowed.
  EXPECT_EQ(Download({.Url = "http://" + loopback.Host(), .MaxBytes = 5}), "hello");
  EXPECT_EQ(Download({.Url = "http://" + loopback.Host(), .MaxBytes = 4}), std::nullopt);
}

TEST(CurlHttp, GivesUpOnASilentServer) {
  std::promise<void> released;
  httplib::Server server;
  // The handler blocks until the promise is kept. A shared future is needed because the server
  // stores handlers as copyable functions, and a plain future cannot be copied.
  server.Get("/", [wait = released.get_future().share()](const Request&, Response&) { wait.wait(); });
  const Testing::LoopbackServer loopback(server);
  EXPECT_EQ(Download({.Url = "http://" + loopback.Host(), .TimeoutSeconds = 0.1f}), std::nullopt);
  // Lets the handler return before the server is taken down at the end of the scope.
  released.set_value();
}

TEST(CurlHttp, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same and the key signs its own certificate, so no authority stands
  // behind it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Comes last, because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer server(certificate.get(), key.get());
  server.Get("/", SayHello);
  const Testing::LoopbackServer loopback(server);
  httplib::Client trusting("https://" + loopback.Host());
  trusting.enable_server_certificate_verification(false);
  // A client that skips the check gets the page, so the refusal below is not due to a broken
  // server.
  ASSERT_TRUE(trusting.Get("/"));

  EXPECT_EQ(Download({"https://" + loopback.Host()}), std::nullopt);
}

}  // namespace
}  // namespace Platform
