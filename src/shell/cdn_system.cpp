/*
 * Signs content download addresses with a token that expires. Initialize() registers the address
 * transform and fetches the remote configuration; only when that fetch completes is the scene
 * catalog initialized, so the content root is settled first. From then on SignAddress() turns each
 * internal id into a full address, and an empty result means that it refused.
 */
#include "shell/cdn_system.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/services/deployment.h"
#include "engine/services/scenes.h"
#include "engine/services/system.h"
#include "framework/string_utils.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

constexpr int kSecondsValid = 3600;
constexpr std::string_view kMasked = "***";

// The SHA-256 digest in the unpadded, URL-safe form of Base64.
std::string TokenFor(const std::string& text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  // The 32-byte digest becomes 44 characters plus the terminating null that EVP_EncodeBlock
  // writes, so 64 bytes are enough. Dropping the one '=' leaves a token of 43.
  std::array<unsigned char, 2 * sizeof digest> base64{};
  const int length = EVP_EncodeBlock(base64.data(), digest.data(), int(digest.size()));

  std::string token(base64.begin(), base64.begin() + length);
  std::ranges::replace(token, '+', '-');
  std::ranges::replace(token, '/', '_');
  std::erase(token, '=');
  return token;
}

std::string Refuse(const std::string& address, std::string_view reason) {
  Log::Warning(fmt::format("Cannot sign {}: {}.", address, reason));
  return {};
}

}  // namespace

void CdnSystemBase::Initialize() {
  _cdnSystemSO.Set(this);
  // The transform holds a Ref and tests it, so ids pass through unchanged once this component is
  // gone.
  Scenes::Get().AddAddressTransform([self = Ref(this)](const std::string& internalId) {
    return self ? self->SignAddress(internalId) : internalId;
  });
  Fetch([this](ConfigOrigin origin) { FirstFetchCompleted(origin); });
}

void CdnSystemBase::FirstFetchCompleted(ConfigOrigin origin) {
  // After any other origin, contentRoot keeps the value it already had.
  if (origin == ConfigOrigin::Remote) contentRoot = RemoteConfig::Get().GetString(CONTENT_ROOT);
  Log::Info("ContentRoot: " + contentRoot);
  Scenes::Get().InitializeCatalog();
}

std::string CdnSystemBase::SignAddress(const std::string& internalId) const {
  const std::string cutId = internalId.substr(0, internalId.find('?'));
  // Local files and localhost need no token, so they return here with only the query cut off.
  if (!internalId.starts_with("http") || internalId.find("localhost") != std::string::npos) return cutId;

  const std::string path = ReplaceAll(cutId, CONTENT_ROOT_TOKEN, contentRoot);
  const int pathStart = StringUtils::IndexOfNth(path, '/', 3);
  if (pathStart < 0) return Refuse(path, "it has no path");
  // Without a content root, the first folder of the path would be taken for the host and get the token.
  if (path[pathStart - 1] == '/') return Refuse(path, "it has no host");
  if (securityKey->empty()) return Refuse(path, "the deployment has no signing key");

  const std::string pathForHash = path.substr(pathStart);
  // At Unix time 1000 the address expires at 4600.
  const std::string expires = std::to_string(System::Get().UnixTime() + kSecondsValid);
  const auto signedWith = [&](std::string_view token) {
    return fmt::format("{}?token={}&expires={}", path, token, expires);
  };

  // Whoever has the token can download for an hour, so the log gets it in none of its forms.
  Log::Info(
      fmt::format("Signed a download address.\nInternalId: {}\npath: {}\npathForHash: {}\nexpires: {}\n"
                  "base64String: {}\ntoken: {}\nsignedUrl: {}",
                  internalId, path, pathForHash, expires, kMasked, kMasked, signedWith(kMasked)));
  // The key, path and expiry are hashed in exactly this order, without separators; the expiry is
  // the same string that the address carries, so the two cannot differ.
  return signedWith(TokenFor(*securityKey + pathForHash + expires));
}

}  // namespace Brevmoor::Common

namespace Brevmoor::VelkosPlus {

void VelkosPlusCdnSystem::Initialize() {
  // Set before the base class starts, since signing refuses every remote address while the key is
  // empty.
  securityKey = Engine::Deployment::Get().SigningKey;
  CdnSystemBase::Initialize();
}

}  // namespace Brevmoor::VelkosPlus
