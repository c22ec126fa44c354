# Values fixed when the game is built. They are configuration, not source:
# override them with -D on the cmake command line for a release build.
# Secrets among them (coin file key, vector and salt) are never logged or shown.
set(VAJEH_COIN_KEY "vajeh-coin-key-2026" CACHE STRING "Coin file key text (19 ASCII characters, padded with spaces to 32)")
set(VAJEH_COIN_IV "vajeh-iv-16bytes" CACHE STRING "Coin file initialisation-vector text (16 ASCII characters)")
set(VAJEH_COIN_SALT "vjh-salt9" CACHE STRING "Coin hash salt (9 ASCII characters)")
set(VAJEH_AD_APP_ID "3f6c2a9e-8b1d-4c7e-9a52-6d0e1f4b7c83" CACHE STRING "Rewarded-video service application id (UUID)")
set(VAJEH_AD_PLACEMENT_ID "a81e5d27-4f3b-4e96-b0c4-2c9d7e6f1a58" CACHE STRING "Rewarded placement id (UUID)")
set(VAJEH_PACKAGE_NAME "ir.vajeh.game" CACHE STRING "Android package name")
set(VAJEH_MYKET_WEB_PREFIX "https://myket.ir/app/" CACHE STRING "Myket app-page address, before the package name")
set(VAJEH_BAZAAR_WEB_PREFIX "https://cafebazaar.ir/app/" CACHE STRING "Cafe Bazaar app-page address, before the package name")
set(VAJEH_CHANNEL_URL "https://t.me/vajeh_game" CACHE STRING "The makers' channel address")
set(VAJEH_SETTINGS_HEADER "${CMAKE_BINARY_DIR}/generated/vajeh_build_settings.h")
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${VAJEH_SETTINGS_HEADER} @ONLY)
