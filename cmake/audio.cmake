# Renders assets/audio into ${VELKOS_AUDIO_DIR}, folder for folder, as the target velkos_audio.

if(NOT VELKOS_AUDIO_DIR)
  message(FATAL_ERROR "Set VELKOS_AUDIO_DIR before including audio.cmake.")
endif()

find_program(VELKOS_ABC2MIDI abc2midi REQUIRED)
find_program(VELKOS_FLUIDSYNTH fluidsynth REQUIRED)
find_program(VELKOS_SOX sox REQUIRED)
find_file(VELKOS_SOUND_FONT FluidR3Mono_GM.sf3
  PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

function(velkos_add_audio_target)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
  set(render "${root}/tools/audio/render")
  set(last_note 53) # One note for each cube type, counted from 0.

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}/assets/audio"
    "${root}/assets/audio/*.abc" "${root}/assets/audio/*.sox")

  set(all_outputs)
  foreach(source IN LISTS sources)
    cmake_path(REMOVE_EXTENSION source OUTPUT_VARIABLE name)
    set(destination "${VELKOS_AUDIO_DIR}/${name}")

    if(name MATCHES "^notes/")
      set(arguments notes "${root}/assets/audio/${source}" "${destination}" ${last_note})
      set(outputs)
      foreach(note RANGE ${last_note})
        list(APPEND outputs "${destination}/${note}.ogg")
      endforeach()
    else()
      set(outputs "${destination}.ogg")
      if(name MATCHES "^playlists/")
        set(arguments music "${root}/assets/audio/${source}" "${outputs}")
      else()
        set(arguments effect "${root}/assets/audio/${source}" "${outputs}")
      endif()
    endif()

    add_custom_command(
      OUTPUT ${outputs}
      COMMAND "${CMAKE_COMMAND}" -E env "SOUND_FONT=${VELKOS_SOUND_FONT}" "${render}" ${arguments}
      DEPENDS "${root}/assets/audio/${source}" "${render}" "${VELKOS_SOUND_FONT}"
      COMMENT "Rendering ${name}"
      VERBATIM)
    list(APPEND all_outputs ${outputs})
  endforeach()

  add_custom_target(velkos_audio ALL DEPENDS ${all_outputs})
endfunction()

velkos_add_audio_target()
