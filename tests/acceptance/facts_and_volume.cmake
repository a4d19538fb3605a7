# The facts card and the volume slider, in English and in Arabic. Included by CMakeLists.txt
# after its helpers; the pictures go to the build folder.
set(GUNSIM_FACTS_SHOTS ${CMAKE_CURRENT_BINARY_DIR}/facts-shots)

# The card of the service pistol and of the stun pen, each logged line by line in the run's
# language; `region` is a stripe of the panel below the card's last line, which must stay empty.
function(gunsim_facts_run lang size region pistol stun)
    set(name gun_facts_${lang}_${size})
    set(shots ${GUNSIM_FACTS_SHOTS}/${name})
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/gun_facts.script _script)
    string(REPLACE "\${SHOTS}" "${shots}" _script "${_script}")
    string(REPLACE "\${PISTOL_FACTS}" "${pistol}" _script "${_script}")
    string(REPLACE "\${STUN_FACTS}" "${stun}" _script "${_script}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.script "${_script}")
    file(MAKE_DIRECTORY ${shots})
    set(data ${CMAKE_CURRENT_BINARY_DIR}/${name}-data)
    add_test(NAME acceptance.${name}
             COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                     $<TARGET_FILE:gunsim> --headless --size ${size} --lang ${lang}
                     --script ${CMAKE_CURRENT_BINARY_DIR}/${name}.script --data-dir ${data})
    gunsim_fresh_data(acceptance.${name} ${data} ${shots})
    foreach(shot pistol stun)
        gunsim_picture_check(acceptance.${name} ${shot} ${shots}/${shot}.png --size ${size}
                             --region ${region} --colour ${GUNSIM_PANEL_COLOUR} --min-share 0.95)
    endforeach()
endfunction()

set(_en_pistol "Gun facts 10: P9 Service Pistol | Pistol | 9×19 mm | 15 rounds | 300 per minute | Semi-automatic | A dependable duty sidearm")
set(_en_stun "Gun facts 50: Z1 Stun Pen | Stun gun | 25 kV | 20 shocks | 240 per minute | Contact electrodes")
set(_ar_pistol "Gun facts 10: مسدس خدمة P9 | مسدس | 9×19 mm | 15 طلقة | 300 في الدقيقة | نصف آلي")
set(_ar_stun "Gun facts 50: قلم صاعق Z1 | صاعق كهربائي | 25 كيلوفولت | 20 صعقة | 240 في الدقيقة")
gunsim_facts_run(en 540x960 60,750,420,40 "${_en_pistol}" "${_en_stun}")
gunsim_facts_run(en 540x1200 60,870,420,40 "${_en_pistol}" "${_en_stun}")
gunsim_facts_run(ar 540x960 60,750,420,40 "${_ar_pistol}" "${_ar_stun}")
gunsim_facts_run(ar 540x1200 60,870,420,40 "${_ar_pistol}" "${_ar_stun}")

# The volume: a first launch halves it on the slider, the next launch over the same data plays
# at that level and shows it.
function(gunsim_volume_runs lang size)
    set(name volume_${lang}_${size})
    set(shots ${GUNSIM_FACTS_SHOTS}/${name})
    set(data ${CMAKE_CURRENT_BINARY_DIR}/${name}-data)
    file(MAKE_DIRECTORY ${shots})
    foreach(run first second)
        file(READ ${CMAKE_CURRENT_SOURCE_DIR}/volume_${run}.script _script)
        string(REPLACE "\${SHOTS}" "${shots}" _script "${_script}")
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_${run}.script "${_script}")
        add_test(NAME acceptance.${name}_${run}
                 COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                         $<TARGET_FILE:gunsim> --headless --size ${size} --lang ${lang}
                         --script ${CMAKE_CURRENT_BINARY_DIR}/${name}_${run}.script
                         --data-dir ${data})
    endforeach()
    gunsim_fresh_data(acceptance.${name}_first ${data} ${shots})
    set_tests_properties(acceptance.${name}_second PROPERTIES
                         FIXTURES_REQUIRED "acceptance.${name}_first_data;acceptance.${name}_first_pictures"
                         FIXTURES_SETUP acceptance.${name}_second_pictures)
    foreach(shot volume volume_again)
        set(run first)
        if(shot STREQUAL volume_again)
            set(run second)
        endif()
        gunsim_picture_check(acceptance.${name}_${run} ${shot} ${shots}/${shot}.png
                             --size ${size})
    endforeach()
endfunction()
gunsim_volume_runs(en 540x960)
gunsim_volume_runs(ar 540x1200)
