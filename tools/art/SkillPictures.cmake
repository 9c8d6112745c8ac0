# The skills' pictures, appended to the generator's list of files (art_paths).
set(skills Textures/Skills)
foreach(kind 01 02 03)
  list(APPEND art_paths ${skills}/Skill_${kind}/Skill_${kind}_Icon.svg
                        ${skills}/Skill_${kind}/Skill_${kind}_Card.svg)
endforeach()
list(APPEND art_paths ${skills}/skill_locked.svg)
# The charge: its waiting loop 0 .. 19, its blast 20 .. 32.
foreach(frame RANGE 32)
  list(APPEND art_paths ${skills}/Skill_01/SkillAnimation/${frame}.svg)
endforeach()
# The rocket: falling 0 .. 3, the impact 4, its explosion 5 .. 16.
foreach(frame RANGE 16)
  list(APPEND art_paths ${skills}/Skill_03/SkillAnimation/${frame}.svg)
endforeach()
list(APPEND art_paths ${skills}/Skill_02/FreezeArea.svg ${skills}/Skill_03/Marker.svg
                      ${skills}/Skill_03/Airplane.svg)
